// The engine's own components.
#pragma once

namespace engine
{

void RegisterEngineComponents();

} // namespace engine
