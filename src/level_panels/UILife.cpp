/*
 * Shows the player's lives and sells or gives more of them. RefreshView picks the view from
 * PlayerData, while the countdown is copied as text from the scene's own label. The scene reports
 * its recounts through Action_Refresh, which leads back to RefreshView. A purchase changes the
 * saved data at once, and the flights, the recount and the closing follow on delays. The way out
 * depends on whether the panel stands at home or on the board.
 */
#include "level_panels/UILife.h"

#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "core/effects/IconFlight.h"
#include "core/scenes/LoadingScene.h"
#include "core/scenes/SceneBase.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "data/SavedValues.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/time/Time.h"
#include "level_panels/UIGame.h"
#include "shop/UIGetRes.h"

namespace larkspur
{
namespace
{

constexpr float kPaymentShowSeconds = 2;
// From the start of the hearts' flight.
constexpr float kHomeRecountSeconds = 1;
constexpr float kBoardCloseSeconds = 1.5f;

// These are icons in flight, not lives: the ad's grant calls AddLife once, yet five hearts fly.
constexpr int kRefillHearts = 10;
constexpr int kAdHearts = 5;
constexpr std::string_view kUnlimitedEndCall = "RefreshView";

// Needs a current scene, as the pointer is dereferenced unchecked.
SceneBase& Scene()
{
    return *SceneBase::Current();
}

void TrackOutcome(int intype, std::string_view behavior)
{
    Hub().TrackWithGroup("qx_life_open", {{"getin_type", intype}, {"behavior", behavior}});
}

} // namespace

UILife& UILife::Create(GameObject& trans)
{
    return CreateUnder(trans);
}

void UILife::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UILife::OnClickClose);
    ccButtonPlay_Button().onClick.Add(this, &UILife::OnClickPlay);
    ccButtonAd_Button().onClick.Add(this, &UILife::OnClickAd);
    ccButtonBuy_Button().onClick.Add(this, &UILife::OnClickBuy);
}

void UILife::UIAppear()
{
    // A purchase leaves the buy and ad buttons disabled, so each showing has to enable them again.
    for (Button* button : {&ccButtonClose_Button(), &ccButtonAd_Button(), &ccButtonBuy_Button()})
        button->SetEnabled(true);
    ccshine().SetActive(true);

    Scene().UI_InResPoint();
    Scene().RefreshTime(); // or a refill that was paid for a moment ago would be on offer again
    Scene().Action_Refresh = {this, &UILife::FlollowRefreshView};

    Open();
    RefreshView();
    // Copied right away, as OnUpdate may take half a second to do it.
    CopyCountdown();
    ShowNumber(ccCrystalNumber_Text(), Hub().Parameters().FullLifeCost);

    // The earlier call is dropped first, so that repeated showings do not pile up calls. With 90
    // seconds of unlimited lives left, the new one changes the view in 90 seconds.
    CancelCalls(kUnlimitedEndCall);
    if (const int seconds = PlayerData::Instance().GetUnLimitTimeSpan(); seconds > 0)
        CallAfter(kUnlimitedEndCall, static_cast<float>(seconds), [this] { RefreshView(); });
}

void UILife::DisAppear()
{
    ccshine().SetActive(false);
    Close();
}

// Unlimited time comes first and shows PointTime, whatever the count. Otherwise PointFul shows,
// with ButtonPoint while lives are missing, or with the note at the maximum. The play button is
// there in both views that are not counting.
void UILife::RefreshView()
{
    PlayerData& player = PlayerData::Instance();
    const bool unlimited = player.GetUnLimitTimeSpan() > 0;
    const bool counting = !unlimited && !player.IsMaxLifeCount();
    ccPointTime().SetActive(unlimited);
    ccPointFul().SetActive(!unlimited);
    ccButtonPoint().SetActive(counting);
    ccFullNote().SetActive(!counting);
    ccButtonPlay_Button().Object().SetActive(!counting);
    if (!unlimited)
        ShowNumber(ccLifeValue_Text(), player.GetLifeCount());
    // That recount finds a refill before the view does, and leaves no next life to wait for.
    ccImageTimeA().SetActive(counting && !player.IsMaxLifeCount());
}

// The copied number lasts only while the lives are unlimited; in the other views RefreshView
// writes the player's own count over it.
void UILife::FlollowRefreshView()
{
    ccLifeValue_Text().SetText(Scene().ccHeartNumber_Text().GetText());
    RefreshView();
}

void UILife::OnUpdate()
{
    // RefreshTime is this panel's timer, not the scene's method of the same name.
    RefreshTime -= Time::Delta();
    if (RefreshTime >= 0)
        return;

    RefreshTime = kCopySeconds;
    CopyCountdown();
}

// Both labels are kept current, whichever view is showing.
void UILife::CopyCountdown()
{
    const std::string& countdown = Scene().ccHeartTime_Text().GetText();
    ccTextTimeA_Text().SetText(countdown);
    ccTextTimeB_Text().SetText(countdown);
}

void UILife::SelfClose()
{
    if (SceneBase::IsAtHome())
        DisAppear();
    else if (PlayerData::Instance().GetLifeCount() <= 0)
        LoadingScene::GotoScene(kHomeScene);
    else
        GiveWayToRetry();
}

// The player may have been quicker than the delayed closing.
void UILife::CloseIfOpen()
{
    if (IsOpen())
        SelfClose();
}

void UILife::GiveWayToRetry()
{
    Scene().UI_OutResPoint();
    DisAppear();
    HandOver();
    UIGame::ShowRetry();
}

void UILife::OnClickClose()
{
    SelfClose();
    TrackOutcome(Intype, "close");
}

// On the board, playing on means a retry, so it takes the same way out as SelfClose does while a
// life is left.
void UILife::OnClickPlay()
{
    if (!SceneBase::IsAtHome())
    {
        GiveWayToRetry();
        return;
    }
    DisAppear();
    HandOver();
    UIGame::ShowAtHome("home");
}

void UILife::OnClickAd()
{
    // Takes a copy of Intype and no pointer to the panel, so it works whatever has become of the
    // panel by then.
    const auto grant = [intype = Intype] {
        PlayerData::Instance().AddLife();
        TrackOutcome(intype, "rvLife");
    };
    WatchRewardedAd({.place = EnumAdPosition::AddLife,
                     .buttons = {ccButtonAd_Button(), ccButtonClose_Button()},
                     .grant = grant,
                     .rewarded = {this, &UILife::ShowAdLife}});
}

void UILife::ShowAdLife()
{
    Scene().RefreshTime();
    // Only the board's panel closes by itself; at home it stays open.
    if (!SceneBase::IsAtHome())
        Hub().DelayDoAction(kBoardCloseSeconds, {this, &UILife::CloseIfOpen});
    FlyHeart(false);
}

void UILife::OnClickBuy()
{
    PlayerData& player = PlayerData::Instance();
    const int price = Hub().Parameters().FullLifeCost;
    // Too few crystals: nothing is charged, and the panel makes room for the offer of more.
    if (!player.IsCrystalEnough(price))
    {
        DisAppear();
        UIGetRes::OfferFrom(UIGetRes::kFromLife);
        return;
    }

    // Keeps a second click from paying again during the show. The close button still works, which
    // is why CloseIfOpen and FlyHeart check that the panel is open.
    ccButtonBuy_Button().SetEnabled(false);
    ccButtonAd_Button().SetEnabled(false);
    FlyRes();
    player.CostCrystal(price, "getlife");
    // Saved with the payment, so that quitting during the show loses nothing.
    saved::SetMoment(PlayerData::kLifeTimeKey, Time::UnixSeconds());
    if (!SceneBase::IsAtHome())
        Scene().UpdateRes_Crystal(kPaymentShowSeconds); // a payment counts only the home scene's bar by itself

    Hub().DelayDoAction(kPaymentShowSeconds, {this, &UILife::ShowRefill});
    Hub().DelayDoAction(kPaymentShowSeconds, {kUnowned, [intype = Intype] { TrackOutcome(intype, "drillLife"); }});
}

// Runs 2 seconds after the payment. At home the recount follows at 3 seconds; on the board it
// comes at 3.5 seconds, together with the closing.
void UILife::ShowRefill()
{
    RefreshView();
    const bool atHome = SceneBase::IsAtHome();
    const auto recount = [this, atHome] {
        Scene().RefreshTime();
        if (!atHome)
            CloseIfOpen();
    };
    Hub().DelayDoAction(atHome ? kHomeRecountSeconds : kBoardCloseSeconds, {this, recount});
    FlyHeart(true);
}

void UILife::FlyRes()
{
    StartSequence(FlyCrystal());
}

Sequence UILife::FlyCrystal()
{
    return FlyIcons({.icon = kCrystalIcon, .from = Scene().ccDrillIconFly(), .to = ccResImage(), .hasEffect = false});
}

// Does nothing once the panel is closed, because the hearts start from the panel's own images.
void UILife::FlyHeart(bool isFull)
{
    if (IsOpen())
        StartSequence(WaitFly(isFull ? ccImgFull() : ccImgOne(), isFull));
}

Sequence UILife::WaitFly(Handle<GameObject> objFly, bool isfull)
{
    return FlyIcons(
        {.icon = kHeartIcon, .from = objFly, .to = Scene().ccHeartIcon(), .count = isfull ? kRefillHearts : kAdHearts});
}

Sequence UILife::UpdateRes(float delay, float changeTime)
{
    return CountUpBalances(Scene().ccMoneyNumber_Text(), Scene().ccDrillNumber_Text(), delay, changeTime);
}

} // namespace larkspur
