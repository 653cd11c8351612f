#include "shop/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/RollItem.h"
#include "shop/Upright.h"

namespace larkspur
{

void RegisterShopComponents()
{
    RegisterComponents<RollItem, Upright>();
}

} // namespace larkspur
