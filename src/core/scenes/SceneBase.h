// What the home scene and the board have in common: the layers through which services and panels reach them, the
// resource bar (template "UI/Prefabs/PlayerRes") with its lives countdown, and a machine for scene modes.
#pragma once

#include "core/Cached.h"
#include "core/scenes/LiteFSM.h"
#include "core/scenes/SceneNames.h"
#include "engine/text/Text.h"

namespace larkspur
{

class SceneBase : public Component
{
public:
    // The playing scene that is loaded, if one is.
    static SceneBase* Current();
    // By the name of the active scene.
    static bool IsAtHome();
    static bool IsOnBoard();

    // The parent of the pop-up panels.
    virtual GameObject& PopLayer() = 0;
    virtual GameObject& ToastLayer() { return PopLayer(); }
    // The resource bar slides in or out.
    virtual void UI_InResPoint() = 0;
    virtual void UI_OutResPoint() = 0;

    // Only the home scene has tasks, a character and a room.
    virtual void ClearOpenTask() {}
    virtual GameObject* CharacterEffectPoint(bool /*isFront*/) { return nullptr; }
    virtual GameObject* RoomEffectPoint(bool /*isFront*/) { return nullptr; }

    // The counters count to the balances over that many seconds; at 0 they jump.
    void UpdateRes(float changeTime);
    void UpdateRes_Gold(float changeTime);
    void UpdateRes_Crystal(float changeTime);

    // Recounts the lives, shows them, and runs Action_Refresh.
    void RefreshTime();
    Action Action_Refresh;
    // Seconds to the next life, and of unlimited lives. Both count down.
    float TimeLeft = 0;
    float TimeLimitLeft = 0;

    Cached<GameObject> ccPlayerRes{this, "PlayerRes"};
    Cached<GameObject> ccPlayerResHeart{this, "PlayerResHeart"};
    Cached<GameObject> ccHeartIcon{this, "HeartIcon"};
    Cached<GameObject> ccHeartUnLimitIcon{this, "HeartUnLimitIcon"};
    Cached<Text> ccHeartNumber_Text{this, "HeartNumber"};
    Cached<Text> ccHeartTime_Text{this, "HeartTime"};
    Cached<GameObject> ccDrillIcon{this, "DrillIcon"};
    Cached<Text> ccDrillNumber_Text{this, "DrillNumber"};
    Cached<GameObject> ccMoneyIcon{this, "MoneyIcon"};
    Cached<Text> ccMoneyNumber_Text{this, "MoneyNumber"};
    // Where the icons start that fly out of the bar.
    Cached<GameObject> ccDrillIconFly{this, "DrillIconFly"};
    Cached<GameObject> ccMoneyIconFly{this, "MoneyIconFly"};

    // `Mode` is a SceneModeProxy<Scene>.
    template <class Scene, class Mode>
    Mode& AddSceneModeProxy()
    {
        const std::string name = TypeName(typeid(Mode));
        Mode& mode = GameObject::Create(name).AddComponent<Mode>();
        mode.Main = dynamic_cast<Scene*>(this);
        mSceneModeFSM.Add(name, {&mode, &Mode::OnModeEnter}, {&mode, &Mode::OnModeUpdate}, {&mode, &Mode::OnModeExit});
        mode.Initialize();
        return mode;
    }

    template <class Mode>
    void SwitchSceneMode()
    {
        mSceneModeFSM.SetNextState(TypeName(typeid(Mode)));
    }

protected:
    // Makes this the current scene.
    void OnCreate() override;
    // Ticks the scene modes.
    void OnUpdate() override;
    // Catches up with the lives that came back while the game slept.
    void OnFocus(bool focused) override;

    // For the creation step: writes the balances, the lives and their countdown into the bar.
    void ShowResources();
    // For the per-frame step.
    void CountDownLives();
    // For the per-frame step: the back key quits, unless the scene is changing.
    void QuitOnBackKey();

    LiteFSM mSceneModeFSM;

private:
    void ShowCountdown(float seconds, bool unlimited);

    static constexpr float kCountdownPeriod = 0.5f;
    float timeSharpRefresh = kCountdownPeriod; // seconds until the countdown is next written
};

} // namespace larkspur
