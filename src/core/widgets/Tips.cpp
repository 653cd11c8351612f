/*
 * Counts LifeTime down by each update's time step and destroys the object once it falls below
 * zero.
 */
#include "core/widgets/Tips.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace larkspur
{

void Tips::Describe(Fields& fields)
{
    fields("Text_Info", Text_Info);
}

void Tips::OnUpdate()
{
    LifeTime -= Time::Delta();
    if (LifeTime < 0)
        Object().Destroy();
}

} // namespace larkspur
