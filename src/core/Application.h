// The application object as the rest of the game sees it, whichever platform variant the program was built with.
#pragma once

#include "core/scenes/SceneNames.h"
#include "platform/KavoApplication.h"

namespace larkspur
{

// What is decided before the application object exists.
struct LaunchPlan
{
    static LaunchPlan& Current() { return RunState<LaunchPlan>(); }

    // Where the splash leads; when empty, nowhere.
    std::string StartupScene{kHomeScene};
    // For a developer's tool: nobody is asked for consent, and so nothing is done that would need it.
    bool isTool = false;
};

// GameApplication::Instance: a run that has no application object yet gets one, and with it the whole launch.
KavoApplication& App();

void RegisterGameApplication();

} // namespace larkspur
