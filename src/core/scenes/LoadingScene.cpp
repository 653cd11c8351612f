/*
 * Changes scenes through a screen loaded on top of the old one, which then runs the rest itself:
 * enter, blank scene, wait, target, exit. The static calls and the screen share the running flag
 * and the target name. The flag is up from the request until the exit is done, so no second change
 * can start in between.
 */
#include "core/scenes/LoadingScene.h"

#include "engine/scene/Scenes.h"

namespace larkspur
{

namespace
{

constexpr float kLoadingSeconds = 2;

struct SceneChange
{
    bool running = false;
    std::string target;
};

Sequence LoadAlone(std::string name)
{
    LoadScene(std::move(name));
    while (IsLoadingScene())
        co_await NextFrame();
}

} // namespace

void LoadingScene::GotoScene(std::string_view nextSceneName, std::string_view loadingSceneName)
{
    if (Loading())
        return;
    RunState<SceneChange>() = {true, std::string(nextSceneName)};
    LoadScene(std::string(loadingSceneName), LoadMode::Additive);
}

bool LoadingScene::Loading()
{
    return RunState<SceneChange>().running;
}

const std::string& LoadingScene::NextScene()
{
    return RunState<SceneChange>().target;
}

void LoadingScene::OnCreate()
{
    // Lets the screen outlive the old scene, or the sequence would end with it at the blank one.
    Object().KeepAcrossScenes();
    Init();
    Enter({this, [this] { StartSequence(Change()); }});
}

Sequence LoadingScene::Change()
{
    Sequence blank = LoadAlone(std::string(kBlankScene));
    co_await blank;
    co_await Seconds(kLoadingSeconds);
    Sequence target = LoadAlone(NextScene());
    co_await target;
    Exit({this, &LoadingScene::Finish});
}

void LoadingScene::Finish()
{
    RunState<SceneChange>().running = false;
    Object().Destroy();
}

void LoadingBlankScene::OnStart()
{
    UnloadUnusedAssets();
}

} // namespace larkspur
