#include "home/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterHomeComponents() {}

} // namespace larkspur
