// One run of the engine. Only one exists at a time, and everything in RunState ends with it.
#pragma once

#include "engine/app/EngineConfig.h"
#include "engine/base/LogHook.h"

namespace engine
{

class Engine
{
public:
    // Throws FolderInUseError when another copy of the game runs on the data folder.
    // The listener hears the whole log, from the opening of the save on.
    explicit Engine(EngineConfig config, Callback<const LogEntry&> logListener = {});
    // Tells the components that the run ends, destroys them, and releases all run state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of that length, up to but without the drawing.
    void Step(double seconds);
    void SetFocus(bool focused);
};

// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

} // namespace engine
