#include "shop/UIDiscountShop.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/IconFlight.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "home/StoreScene.h"
#include "shop/Bundle.h"
#include "shop/ProductId.h"
#include "shop/UITurnTable.h"

namespace larkspur
{
namespace
{

// The pay-out show, in seconds from the purchase.
constexpr float kCrystalsLeaveAt = 1;
constexpr float kHeartLeavesAt = 3;
constexpr float kConfettiEndsAt = 4;
constexpr float kCountdownStartsAt = 5.2f;
constexpr float kShowEndsAt = 7;

constexpr float kHeartMoveSeconds = 0.5f;
constexpr float kHeartFullScale = 4;
constexpr float kHeartPulseScale = 3;
constexpr float kHeartPulseSeconds = 0.3f;
constexpr int kHeartPulses = 4;
constexpr float kHeartRestSeconds = 0.2f;
constexpr float kLandingPuffSeconds = 1;

StoreScene& Home()
{
    return *StoreScene::Instance();
}

void StartUnlimitedCountdown()
{
    Home().ccHeartUnLimitIcon().SetActive(false); // the countdown brings it back
    Home().TimeLimitLeft = static_cast<float>(PlayerData::Instance().GetUnLimitTimeSpan());
}

} // namespace

UIDiscountShop& UIDiscountShop::Create()
{
    return CreateUnder(Home().ccUIPopLayerTransform());
}

void UIDiscountShop::Init()
{
    ccButtonIapBuy_Button().onClick.Add(this, &UIDiscountShop::OnClickIapBuy);
    ccButtonClose_Button().onClick.Add(this, &UIDiscountShop::OnClickClose);
    ShowInfo();
}

void UIDiscountShop::ShowInfo()
{
    const DiscountShopTemplate& bundle = Bundle();
    ProductID = ProductIdOf(bundle);

    std::string price;
    std::string originPrice;
    Hub().GetDicountIapPrice(bundle, price, originPrice);
    ccPrice_Text().SetText(price);
    ccOriginPrice_Text().SetText(originPrice);
    ccOriginPrice_Text().Object().SetActive(!originPrice.empty()); // with the line that crosses it out

    ccDiscountDes_Text().SetText(BundleDiscountText());
    ShowNumber(ccMoney_Text(), bundle.Drill);
    ccTipsToolCount_Text().SetText(fmt::format("X{}", bundle.TipsCount));
    ccUndoToolCount_Text().SetText(fmt::format("X{}", bundle.UndoCount));
    ccRemapToolCount_Text().SetText(fmt::format("X{}", bundle.RemapCount));
    ccUnlimitTime_Text().SetText(MinutesText(bundle.UnlimitLifeTime));
}

void UIDiscountShop::UIAppear()
{
    Home().UI_InResPoint();
    ccButtonIapBuy_Button().Object().SetActive(true);
    ccButtonClose_Button().SetEnabled(true);
    Open("1008");
}

void UIDiscountShop::DisAppear()
{
    PlayClosing();
    Hub().DelayDoAction(kHideSeconds, {this, &UIDiscountShop::FinishClosing});
}

void UIDiscountShop::FinishClosing()
{
    UIPanel::DisAppear();
    UITurnTable::PopUpIfDue();
}

void UIDiscountShop::OnClickClose()
{
    DisAppear();
    Hub().DelayDoAction(kHideSeconds, {this, [this] { Object().SetActive(false); }});
}

void UIDiscountShop::OnClickIapBuy()
{
    const Action show(this, &UIDiscountShop::ShowPurchase);
    const auto answer = [show](bool paid, const std::string&, const std::string&) {
        if (paid)
        {
            GrantBundle("salestore", false);
            show();
        }
        Hub().TrackWithGroup("qx_Iap_buy_itembag", {{"iapId", Bundle().key}, {"state", paid ? 1 : 0}});
    };
    App().IapBuy(ProductID, {kUnowned, answer});
}

void UIDiscountShop::ShowPurchase()
{
    SpawnEffect("Effect/sale", Home().ccUITopLayerTransform(), Vec3(0), kConfettiEndsAt);
    Hub().PlaySoundEffect("2001");
    Home().ccDiscountShopPoint().SetActive(false);
    ccButtonIapBuy_Button().Object().SetActive(false);
    ccButtonClose_Button().SetEnabled(false);

    FlyRes();
    Hub().DelayDoAction(kCountdownStartsAt, {this, StartUnlimitedCountdown});
    Hub().DelayDoAction(kShowEndsAt, {this, &UIDiscountShop::DisAppear});
}

void UIDiscountShop::FlyRes()
{
    StartSequence(WaitFly(ccImageCashFly()));
    const auto leave = [this] {
        FlyHeart(ccImageHeartFly());
        DisAppear();
    };
    Hub().DelayDoAction(kHeartLeavesAt, {this, leave});
}

Sequence UIDiscountShop::WaitFly(Handle<GameObject> objFly)
{
    co_await Seconds(kCrystalsLeaveAt);
    StartSequence(UpdateRes(kCountUpDelay, kCountUpSeconds));
    StartSequence(FlyIcons({.icon = kCrystalIcon, .from = objFly, .to = Home().ccDrillIcon(), .layer = Object()}));
}

Sequence UIDiscountShop::UpdateRes(float delay, float changeTime)
{
    return CountUpBalances({}, Home().ccDrillNumber_Text(), delay, changeTime);
}

void UIDiscountShop::FlyHeart(GameObject& objFly)
{
    GameObject& heart = KavoUtils::Instantiate(kUnlimitedHeartIcon, Object(), PositionIn(Object(), objFly));
    tween::MoveLocal(heart, Vec3(0), kHeartMoveSeconds).SetEase(Ease::Linear);
    const Action pulse(&heart, [this, &heart] { PulseHeart(heart); });
    tween::Scale(heart, kHeartFullScale, kHeartMoveSeconds).SetEase(Ease::Linear).OnComplete(pulse);
}

void UIDiscountShop::PulseHeart(GameObject& heart)
{
    heart.FindChild("shine")->SetActive(true);
    tween::Scale(heart, kHeartPulseScale, kHeartPulseSeconds)
        .SetLoops(kHeartPulses)
        .OnComplete({&heart, [this, &heart] { SendHeartToBar(heart); }});
}

void UIDiscountShop::SendHeartToBar(GameObject& heart)
{
    heart.FindChild("shine")->SetActive(false);
    tween::MoveLocal(heart, PositionIn(Object(), Home().ccHeartIcon()), kHeartMoveSeconds);
    tween::Scale(heart, 1.0f, kHeartMoveSeconds).OnComplete({&heart, [this, &heart] { LandHeart(heart); }});
}

void UIDiscountShop::LandHeart(GameObject& heart)
{
    // Not in the panel, which would take the puff with it.
    GameObject& layer = Home().ccUITopLayerTransform();
    SpawnEffect("Effect/smallboom", layer, PositionIn(layer, heart), kLandingPuffSeconds);
    heart.SetParent(&layer);
    AutoDestory::After(heart, kHeartRestSeconds);
    Object().SetActive(false);
}

} // namespace larkspur
