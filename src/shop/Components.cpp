#include "shop/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterShopComponents() {}

} // namespace larkspur
