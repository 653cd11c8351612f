/*
 * Adds StoreScene to the component registry when RegisterHomeComponents is called.
 */
#include "home/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "home/StoreScene.h"

namespace larkspur
{

void RegisterHomeComponents()
{
    RegisterComponents<StoreScene>();
}

} // namespace larkspur
