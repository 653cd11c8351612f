#include "shop/UIGetRes.h"

#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "core/effects/IconFlight.h"
#include "core/scenes/SceneBase.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "data/tables/OrlaineTemplate.h"
#include "home_content/UIDecorateUnlock.h"
#include "home_content/UIDressUpUnlock.h"
#include "level_panels/UILife.h"

namespace larkspur
{
namespace
{

constexpr float kPayOutSeconds = 2.5f;

SceneBase& Scene()
{
    return *SceneBase::Current();
}

int Reward()
{
    return Hub().Parameters().OriginWatchAdGetCrystal;
}

} // namespace

UIGetRes& UIGetRes::Create(GameObject& trans)
{
    return CreateUnder(trans);
}

void UIGetRes::OfferFrom(std::string_view sender)
{
    UIGetRes& offer = Create(Scene().PopLayer());
    offer.BeforeUI = sender;
    offer.UIAppear();
}

void UIGetRes::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIGetRes::OnClickClose);
    ccButtonAd_Button().onClick.Add(this, &UIGetRes::OnClickAd);
    ccAddNumber_Text().SetText(fmt::format("+{}", Reward()));
}

UIPanel* UIGetRes::Sender() const
{
    if (BeforeUI == kFromDecorate)
        return UIDecorateUnlock::Instance().Get();
    if (BeforeUI == kFromDressUp)
        return UIDressUpUnlock::Instance().Get();
    return UILife::Instance().Get();
}

void UIGetRes::UIAppear()
{
    if (UIPanel* sender = Sender())
        sender->HandOver();
    ccButtonAd_Button().SetEnabled(true);
    Scene().UI_InResPoint();
    Open("1004");
    ccshine().SetActive(true);
}

void UIGetRes::DisAppear()
{
    if (UIPanel* sender = Sender())
    {
        sender->UIAppear();
        HandOver();
    }
    ccshine().SetActive(false);
    Close();
}

void UIGetRes::OnClickClose()
{
    // A show that is cut short may not have come to its count-up.
    Scene().UpdateRes_Crystal(kHideSeconds);
    DisAppear();
}

void UIGetRes::OnClickAd()
{
    WatchRewardedAd({.place = EnumAdPosition::NoEnoughDrill,
                     .buttons = {ccButtonAd_Button(), ccButtonClose_Button()},
                     .grant = [] { PlayerData::Instance().AddCrystal(Reward(), "ads", true); },
                     .rewarded = {this, &UIGetRes::FlyRes}});
}

void UIGetRes::FlyRes()
{
    ccButtonAd_Button().SetEnabled(false);
    StartSequence(WaitFly(ccImgCrystal()));
    StartSequence(WaitShowRes());
}

Sequence UIGetRes::WaitFly(Handle<GameObject> objFly)
{
    StartSequence(UpdateRes(kCountUpDelay, kCountUpSeconds));
    // Beside the panel, which is gone before the last of them lands.
    return FlyIcons({.icon = kCrystalIcon, .from = objFly, .to = Scene().ccDrillIcon(), .layer = Object().Parent()});
}

Sequence UIGetRes::UpdateRes(float delay, float changeTime)
{
    return CountUpBalances({}, Scene().ccDrillNumber_Text(), delay, changeTime);
}

Sequence UIGetRes::WaitShowRes()
{
    co_await Seconds(kPayOutSeconds);
    if (IsClosing())
        co_return;
    Scene().UI_OutResPoint();
    DisAppear();
}

} // namespace larkspur
