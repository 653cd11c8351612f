// Running on a desktop: where the files are, and the main loop.
#pragma once

#include <string>
#include <string_view>

namespace engine
{

class Engine;

// The folder "resources" beside the folder that holds this program.
std::string BuiltResourceDir();
// A folder of that name in the user's data directory. Throws when the environment names none.
std::string UserDataDir(std::string_view name);

// Opens the window. Throws a std::runtime_error, with one line for the user, without a display. Should the X display go
// away later, the process ends at once with EXIT_FAILURE, after a line on standard error that begins with `program`;
// the save then holds the last whole frame, as after a kill.
void OpenDesktop(std::string_view program);
// Runs and draws frames until the window is closed or the game asks to quit. While minimised it only waits.
// Sound begins with the second frame. `icon` names the sprite for the window.
void RunMainLoop(Engine& engine, std::string_view icon);

} // namespace engine
