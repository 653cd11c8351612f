// Starting the game on a running engine.
#pragma once

#include <string>

namespace larkspur
{

// Makes every component of the game known to templates and scenes.
void RegisterGameComponents();

// The level editor and the art viewer, which open at once and save nothing.
bool IsToolScene(std::string_view scene);

// Registers the game's components and loads its first scene. `scene` is where the launch leads; when empty, home.
void LaunchGame(const std::string& scene = {});

} // namespace larkspur
