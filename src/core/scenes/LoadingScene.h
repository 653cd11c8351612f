// The one way to change scenes: a loading screen covers the old scene, a blank one frees its assets, and the new one
// is loaded two seconds later.
#pragma once

#include "core/Prelude.h"
#include "core/scenes/SceneNames.h"

namespace larkspur
{

class LoadingScene : public Component
{
public:
    // Dropped while a change runs.
    static void GotoScene(std::string_view nextSceneName, std::string_view loadingSceneName = kLoadingScene);
    // Whether a change runs, and where the last one led.
    static bool Loading();
    static const std::string& NextScene();

protected:
    virtual void Init() = 0;
    // Each runs the callback when the screen has come or gone.
    virtual void Enter(Action callback) = 0;
    virtual void Exit(Action callback) = 0;

    void OnCreate() override;

private:
    Sequence Change();
    void Finish();
};

// The loading screen in use, which comes and goes at once.
class LoadingSceneFade : public LoadingScene
{
protected:
    void Init() override {}
    void Enter(Action callback) override { callback(); }
    void Exit(Action callback) override { callback(); }
};

// Frees the assets of the scene before it.
class LoadingBlankScene : public Component
{
protected:
    void OnStart() override;
};

} // namespace larkspur
