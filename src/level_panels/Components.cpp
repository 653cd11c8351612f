#include "level_panels/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterLevelPanelsComponents() {}

} // namespace larkspur
