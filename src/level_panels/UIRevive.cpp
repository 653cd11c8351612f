/*
 * Offers a way back into a lost level, with a pulsing ad button that fills with light again and
 * again. UIAppear resets the button and starts BreathEffect half a second later; from then on
 * OnUpdate drives the filling. A watched ad hides the panel and sets the board going again, while
 * closing shows the retry panel.
 */
#include "level_panels/UIRevive.h"

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "level_panels/LevelEnd.h"
#include "level_panels/UIGame.h"

namespace larkspur
{
namespace
{

constexpr float kPulseDelaySeconds = 0.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;

} // namespace

UIRevive& UIRevive::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UIRevive::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIRevive::OnClickClose);
    ccButtonAd_Button().onClick.Add(this, &UIRevive::OnClickAd);
}

void UIRevive::UIAppear()
{
    ResetStatus();
    Open();
    Hub().DelayDoAction(kPulseDelaySeconds, {this, &UIRevive::BreathEffect});
}

void UIRevive::DisAppear()
{
    StartFillAmount = false;
    Close();
}

// Kills the pulse as well as the scale it left behind. The pulse loops forever, so without this
// each showing would add another.
void UIRevive::ResetStatus()
{
    GameObject& button = ccButtonAd_Button().Object();
    button.SetLocalScale(1);
    tween::KillTarget(button);
}

void UIRevive::BreathEffect()
{
    ResetStatus();
    tween::Scale(ccButtonAd_Button().Object(), kPulseScale, kPulseSeconds).SetLoops(kLoopForever);
    StartFillAmount = true;
    FillTime = kFillSeconds;
    ccButtonMask_Image().SetFillAmount(0);
}

void UIRevive::OnUpdate()
{
    if (!StartFillAmount)
        return;

    FillTime -= Time::Delta();
    // Starting over at the full time keeps the fill amount from 0 to just below 1: with 4 of the 5
    // seconds left it is 1 - 4 / 5 = 0.2.
    if (FillTime <= 0)
        FillTime = kFillSeconds;
    ccButtonMask_Image().SetFillAmount(1 - FillTime / kFillSeconds);
}

void UIRevive::OnClickAd()
{
    // Closing waits for the answer too, or the level could revive behind the retry panel.
    WatchRewardedAd({.place = EnumAdPosition::Revive,
                     .buttons = {ccButtonAd_Button(), ccButtonClose_Button()},
                     .rewarded = {this, &UIRevive::Revive}});
}

void UIRevive::Revive()
{
    DisAppear();
    GameScene& board = *GameScene::Instance();
    board.IsGameOver = false;
    board.CanTipsAction = true;
    board.ForceTips();
    board.SetButtonsEnabled(true);
    // The loss is still reported as "fail", though the level goes on; the behavior value tells the
    // two apart.
    TrackLevelEnd({.result = "fail", .behavior = "revive"});
}

void UIRevive::OnClickClose()
{
    Close({this, UIGame::ShowRetry});
}

} // namespace larkspur
