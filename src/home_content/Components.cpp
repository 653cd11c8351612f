#include "home_content/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterHomeContentComponents() {}

} // namespace larkspur
