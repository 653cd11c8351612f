// A mode of a scene: a component that is one state of the scene's machine.
#pragma once

#include "core/scenes/LiteFSM.h"

namespace larkspur
{

template <class Scene>
class SceneModeProxy : public Component
{
public:
    Handle<Scene> Main;
    bool IsRunning = false;

    virtual void Initialize() { IsRunning = false; }
    virtual void OnModeEnter(LiteFSMState&) { IsRunning = true; }
    virtual void OnModeUpdate(LiteFSMState&) {}
    virtual void OnModeExit(LiteFSMState&) { IsRunning = false; }
};

} // namespace larkspur
