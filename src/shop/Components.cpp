#include "shop/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/RollItem.h"

namespace larkspur
{

void RegisterShopComponents()
{
    RegisterComponents<RollItem>();
}

} // namespace larkspur
