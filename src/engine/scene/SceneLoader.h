// The frame's side of scene loading.
#pragma once

namespace engine
{

void RunPendingSceneLoads();

} // namespace engine
