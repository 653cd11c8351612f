/*
 * Runs the end of a won level in two stages. First comes the offer: a pointer sweeps over the rate
 * zones, and an ad multiplies the crystals by the rate it stood on. OnClickClose, called by the
 * close button or after the multiplying, ends the offer and shows the buttons for home and the
 * next level. Both lead to Leave, which pays out, saves, moves the resource bar and changes the
 * scene after a delay. Until then GoldNumber and CrystalNumber are only on show.
 */
#include "level_panels/UIWin.h"

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/IconFlight.h"
#include "core/scenes/LoadingScene.h"
#include "core/widgets/Counters.h"
#include "data/tables/LevelTemplate.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "level_panels/LevelEnd.h"

namespace larkspur
{
namespace
{

// From turn to turn the pointer covers 540 units, which takes about 0.77 seconds.
constexpr float kPointerSpeed = 700; // units a second
constexpr float kPointerTurnX = 270;
// The zone under each of the labels "Nub1" to "Nub5".
constexpr std::array kLabelZones{2, 1, 0, 1, 2};

constexpr Vec3 kBurstPosition{-180, -140, -100};
constexpr float kBurstSeconds = 2;
constexpr float kMultiplySeconds = 0.3f;
constexpr float kOfferEndSeconds = 0.5f;

// The resource bar's two places.
constexpr float kBarRestY = -60;
constexpr float kBarCollectY = -450;
constexpr float kBarMoveSeconds = 0.3f;
constexpr float kBarReturnDelaySeconds = 3;

constexpr float kLeaveSeconds = 3.5f;

void ShowGain(Text& label, int amount)
{
    label.SetText(fmt::format("+{}", amount));
}

void StartNextLevel()
{
    Hub().TrackEvent3TilesGameIn("next");
    LoadingScene::GotoScene(kBoardScene);
}

void GoHome()
{
    LoadingScene::GotoScene(kHomeScene);
}

} // namespace

UIWin& UIWin::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UIWin::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIWin::OnClickClose);
    ccButtonReturn_Button().onClick.Add(this, &UIWin::OnClickButtonReturn);
    ccButtonAd_Button().onClick.Add(this, &UIWin::OnClickButtonAd);
    ccNextLevel_Button().onClick.Add(this, &UIWin::OnClickNextLevel);

    PlayerData& player = PlayerData::Instance();
    // These are the balances before the payout; UpdateRes counts them up after Leave has paid.
    ShowNumber(ccDrillNumber_Text(), player.GetCrystalNumber());
    ShowNumber(ccMoneyNumber_Text(), player.GetGoldNumber());
    ccLevelDone_Text().SetText(FormatText("@5421", player.GetShowLevel()));
    ccNextLevelText_Text().SetText(StoredText("@2010"));
    ShowRates();
    ShowReward();
}

void UIWin::ShowRates()
{
    RateList = ParseWinRates(Hub().Parameters().WinRate);
    // The labels show the rates as text, just as they were written. The zones run from 0 to 2, so
    // WinRate needs at least three entries: "2,3,5" would label the row 5x, 3x, 2x, 3x, 5x.
    const std::vector<std::string> asWritten = Split(Hub().Parameters().WinRate, ",");
    for (std::size_t i = 0; i < kLabelZones.size(); ++i)
        ccDouble().FindChild(fmt::format("Nub{}", i + 1))->Get<Text>().SetText(asWritten[kLabelZones[i]] + "x");
}

void UIWin::ShowReward()
{
    const WinReward reward = WinReward::Parse(GameScene::Instance()->Level().Reward);
    // A reward with neither gold nor crystals leaves both images as they are.
    if (reward.gold || reward.crystals)
    {
        ccImageMoney().SetActive(reward.gold.has_value());
        ccImageDirll().SetActive(reward.crystals.has_value());
    }
    GoldNumber = reward.gold.value_or(0);
    // CrystalOrigin stays at this amount, as the ad button's label is worked out from it on every
    // move of the pointer.
    CrystalNumber = CrystalOrigin = reward.crystals.value_or(0);
    ShowGain(ccRewardMoneyNumber_Text(), GoldNumber);
    ShowGain(ccRewardDirllNumber_Text(), CrystalNumber);
    ShowNumber(ccButtonAdNumber_Text(), CrystalNumber);
}

void UIWin::UIAppear()
{
    Rate = 1;
    ccPlayerRes().SetLocalPosition(0, kBarRestY);
    // The board recounts first, so that MirrorLives copies up-to-date labels.
    GameScene::Instance()->RefreshTime();
    MirrorLives();
    Open();
}

void UIWin::DisAppear()
{
    UIPanel::DisAppear();
    PlayClosing();
}

void UIWin::OnUpdate()
{
    MirrorLives();
    if (StartMove)
        MultMove();
}

// The board keeps counting in its own bar, which is out of sight.
void UIWin::MirrorLives()
{
    const GameScene& board = *GameScene::Instance();
    ccHeartNumber_Text().SetText(board.ccHeartNumber_Text().GetText());
    ccHeartTime_Text().SetText(board.ccHeartTime_Text().GetText());
    ccHeartUnLimitIcon().SetActive(board.ccHeartUnLimitIcon().IsActiveSelf());
}

void UIWin::MultMove()
{
    const float x = ccmult().LocalPosition().x + (IsRight ? kPointerSpeed : -kPointerSpeed) * Time::Delta();
    ccmult().SetLocalX(x);
    // The direction follows from the side the pointer is on and is not simply flipped. After a
    // long frame it may stand at 290 and still be past 270 one frame later; a flip would then send
    // it outwards again.
    if (std::abs(x) > kPointerTurnX)
        IsRight = x < 0;
    UpdateShow();
}

void UIWin::UpdateShow()
{
    // Seven digits hide a float's rounding: 1.1 times 3 reads "3.3".
    ccButtonAdNumber_Text().SetText(fmt::format("{:.7g}", PointerRate() * static_cast<float>(CrystalOrigin)));
}

float UIWin::PointerRate() const
{
    return RateAt(RateList, ccmult().LocalPosition().x);
}

void UIWin::OnClickButtonAd()
{
    // The pointer is stopped before its rate is read, so the rate belongs to the place where the
    // player sees it stand. A refused ad sets the pointer moving again.
    SetOfferHeld(true);
    Rate = PointerRate();
    WatchRewardedAd({.place = EnumAdPosition::RewardRate,
                     .rewarded = {this, &UIWin::Multiply},
                     .refused = {this, [this] { SetOfferHeld(false); }}});
}

void UIWin::SetOfferHeld(bool held)
{
    ccButtonClose_Button().Object().SetActive(!held);
    ccButtonAd_Button().SetEnabled(!held);
    StartMove = !held;
}

void UIWin::Multiply()
{
    const int previous = CrystalNumber;
    // The cast drops the fraction: a rate of 1.5 on 3 crystals gives 4.5 and so 4.
    CrystalNumber = static_cast<int>(Rate * static_cast<float>(previous));
    SpawnEffect("Effect/eye", ccImageDirll(), kBurstPosition, kBurstSeconds);
    ShowNumber(ccButtonAdNumber_Text(), CrystalNumber);
    tween::Count(this, previous, CrystalNumber, kMultiplySeconds,
                 [this](int amount) { ShowGain(ccRewardDirllNumber_Text(), amount); });
    // Longer than the 0.3 seconds of the count, so the final number is reached before the offer
    // ends.
    Hub().DelayDoAction(kOfferEndSeconds, {this, &UIWin::OnClickClose});
}

// Ends the offer and shows the two ways out.
void UIWin::OnClickClose()
{
    ccDouble().SetActive(false);
    ccButtonClose_Button().Object().SetActive(false);
    ccButtonAd_Button().Object().SetActive(false);
    ccButtonReturn_Button().Object().SetActive(true);
    ccNextLevel_Button().Object().SetActive(true);
    if (!Hub().CheckHasGuide(EnumGuidePoint::Guide_PlayGame))
        return;

    ccGuideMaskPoint().SetActive(true);
    // For the guide the button moves under the mask's object; Leave brings it back.
    ccButtonReturn_Button().Object().SetParent(&ccGuideMaskPoint());
    ccPoint1().SetActive(true);
}

void UIWin::Leave(Exit exit)
{
    const bool goesHome = exit == Exit::Home;
    // Comes first, since the scene changes only 3.5 seconds later and another click on either
    // button would pay out again.
    ccButtonReturn_Button().SetEnabled(false);
    ccNextLevel_Button().SetEnabled(false);
    (goesHome ? ccPoint1() : ccPoint2()).SetActive(false);
    // Has to come before the mask is hidden, or the button would vanish along with it.
    ccButtonReturn_Button().Object().SetParent(&Object());
    ccGuideMaskPoint().SetActive(false);

    // Made before the save moves on to the next level.
    const LevelEnd end{.result = "success",
                       .behavior = goesHome ? "back" : "next",
                       .multiplier = Rate,
                       .gold = GoldNumber,
                       .crystals = CrystalNumber,
                       .withLives = !goesHome};
    PlayerData& player = PlayerData::Instance();
    player.AddCrystal(CrystalNumber, "level", true);
    player.AddGold(GoldNumber, "level", true);
    Hub().SaveGame(); // this also ends the play guide
    player.AddLife();
    GameScene::Instance()->RefreshTime();

    // The icons fly to targets in this bar, so they start only when it has arrived.
    tween::MoveLocalY(ccPlayerRes(), kBarCollectY, kBarMoveSeconds).OnComplete({this, &UIWin::FlyRes});
    // The way back starts at 3 seconds and ends at 3.3, just before the scene changes at 3.5.
    if (goesHome)
        tween::MoveLocalY(ccPlayerRes(), kBarRestY, kBarMoveSeconds).SetDelay(kBarReturnDelaySeconds);
    Hub().DelayDoAction(kLeaveSeconds, {kUnowned, goesHome ? GoHome : StartNextLevel});

    TrackLevelEnd(end);
    Hub().ShowInterstitial2({kUnowned, LogInterstitialResult});
}

void UIWin::FlyRes()
{
    StartSequence(WaitFly(ccImageCashFly(), false));
    StartSequence(WaitFly(ccImageCrystalFly(), true));
    StartSequence(UpdateRes(kCountUpDelay, kCountUpSeconds));
}

Sequence UIWin::WaitFly(Handle<GameObject> objFly, bool isCrystal)
{
    return FlyIcons({.icon = isCrystal ? kCrystalIcon : kGoldIcon,
                     .from = objFly,
                     .to = isCrystal ? ccDrillIcon() : ccMoneyIcon(),
                     .layer = Object()});
}

Sequence UIWin::UpdateRes(float delay, float changeTime)
{
    return CountUpBalances(ccMoneyNumber_Text(), ccDrillNumber_Text(), delay, changeTime);
}

} // namespace larkspur
