#include "engine/app/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterEngineComponents() {}

} // namespace engine
