/*
 * Gives the home scene and the board one resource bar and one machine for their modes. The derived
 * scene is meant to fill the bar once on creation and then to call the countdown each frame, while
 * balances and lives are read from the player data. Between recounts the remaining seconds are
 * estimated by subtracting frame time; a recount, on focus or when a life falls due, puts the time
 * to the next life right again.
 */
#include "core/scenes/SceneBase.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "core/scenes/LoadingScene.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace larkspur
{

SceneBase* SceneBase::Current()
{
    return RunState<Handle<SceneBase>>().Get();
}

bool SceneBase::IsAtHome()
{
    return ActiveSceneName() == kHomeScene;
}

bool SceneBase::IsOnBoard()
{
    return ActiveSceneName() == kBoardScene;
}

void SceneBase::OnCreate()
{
    RunState<Handle<SceneBase>>() = this;
}

void SceneBase::OnUpdate()
{
    mSceneModeFSM.Update(Time::Delta());
}

void SceneBase::OnFocus(bool focused)
{
    if (focused)
        RefreshTime();
}

void SceneBase::QuitOnBackKey()
{
    if (!LoadingScene::Loading() && Input::WasBackReleased())
        App().QuitApp();
}

void SceneBase::UpdateRes(float changeTime)
{
    UpdateRes_Gold(changeTime);
    UpdateRes_Crystal(changeTime);
}

void SceneBase::UpdateRes_Gold(float changeTime)
{
    CountTo(ccMoneyNumber_Text(), PlayerData::Instance().GetGoldNumber(), changeTime);
}

void SceneBase::UpdateRes_Crystal(float changeTime)
{
    CountTo(ccDrillNumber_Text(), PlayerData::Instance().GetCrystalNumber(), changeTime);
}

void SceneBase::ShowResources()
{
    // Found now, before a panel brings objects of the same names into the scene.
    for (const Cached<GameObject>* part :
         {&ccPlayerRes, &ccPlayerResHeart, &ccHeartIcon, &ccDrillIcon, &ccMoneyIcon, &ccDrillIconFly, &ccMoneyIconFly})
        part->Find();

    UpdateRes(0);
    // Comes before the countdown is written, because it sets the TimeLeft used there when no
    // unlimited time is left.
    RefreshTime();
    TimeLimitLeft = static_cast<float>(PlayerData::Instance().GetUnLimitTimeSpan());
    const bool unlimited = TimeLimitLeft > 0;
    ccHeartUnLimitIcon().SetActive(unlimited);
    ShowCountdown(unlimited ? TimeLimitLeft : TimeLeft, unlimited);
}

void SceneBase::RefreshTime()
{
    PlayerData& player = PlayerData::Instance();
    TimeLeft = static_cast<float>(player.GetLifeTimeSharp());
    ShowNumber(ccHeartNumber_Text(), player.GetLifeCount());
    Action_Refresh();
}

void SceneBase::CountDownLives()
{
    const float elapsed = Time::Delta();
    // Counts towards the next write. From 0.5, frames of 0.2 seconds give 0.3, 0.1 and -0.1, so
    // the third goes on to the code below.
    timeSharpRefresh -= elapsed;
    TimeLeft -= elapsed;
    TimeLimitLeft -= elapsed;
    if (timeSharpRefresh >= 0)
        return;

    ccHeartUnLimitIcon().SetActive(TimeLimitLeft > 1);
    if (TimeLimitLeft >= 0)
    {
        ShowCountdown(TimeLimitLeft, true);
        return;
    }
    if (!PlayerData::Instance().IsMaxLifeCount())
    {
        timeSharpRefresh = kCountdownPeriod;
        // The wall clock decides whether the life is back. If it is not yet, this comes round again.
        if (TimeLeft <= 0)
            RefreshTime();
    }
    ShowCountdown(TimeLeft, false);
}

void SceneBase::ShowCountdown(float seconds, bool unlimited)
{
    // The cast drops the fraction, so 59.9 seconds are passed on as 59.
    ccHeartTime_Text().SetText(Hub().GetShowTime(static_cast<int>(seconds), unlimited));
}

} // namespace larkspur
