// Starting the game on a running engine.
#pragma once

#include <string>

namespace larkspur
{

// Makes every component of the game known to templates and scenes.
void RegisterGameComponents();

// Registers the game's components and loads its first scene. `scene` is where the launch leads; when empty, home.
void LaunchGame(const std::string& scene = {});

} // namespace larkspur
