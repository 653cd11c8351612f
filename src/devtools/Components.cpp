#include "devtools/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterDevtoolsComponents() {}

} // namespace larkspur
