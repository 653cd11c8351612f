/*
 * Sells the one option that a derived class describes through CurrentOffer(). Both ways of paying
 * end in Grant(), Confirm() and Report(); crystals are taken and the option granted at once, with
 * the confirmation held back two seconds for the flight. A player short of crystals is sent to the
 * crystal offer instead. UIAppear() and DisAppear() have to pair up, as they bring the home
 * scene's resource bar in and take it out.
 */
#include "home_content/UnlockPanel.h"

#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "core/effects/IconFlight.h"
#include "core/widgets/UGUIAtlas.h"
#include "data/PlayerData.h"
#include "home/StoreScene.h"
#include "shop/UIGetRes.h"

namespace larkspur
{
namespace
{

// How long the crystals fly before the paid pick is confirmed.
constexpr float kPaymentSeconds = 2;

} // namespace

void UnlockPanel::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UnlockPanel::OnClickClose);
    ccButtonFree_Button().onClick.Add(this, &UnlockPanel::OnClickAd);
    ccButtonBuy_Button().onClick.Add(this, &UnlockPanel::OnClickBuy);
}

void UnlockPanel::UIAppear()
{
    SetButtonsEnabled(true);
    StoreScene::Instance()->UI_InResPoint();
    Open("1004");
    ccshine().SetActive(true);

    const Offer offer = CurrentOffer();
    // The object's name comes with the offer, so it is looked up here and not through a member.
    Image& picture = Cached<Image>(this, offer.pictureObject)();
    picture.SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::DressUpIcon, offer.icon));
    ccCostNumber_Text().SetText(std::to_string(offer.price));
}

void UnlockPanel::DisAppear()
{
    ccshine().SetActive(false);
    StoreScene::Instance()->UI_OutResPoint();
    Close();
}

void UnlockPanel::SetButtonsEnabled(bool enabled)
{
    ccButtonBuy_Button().SetEnabled(enabled);
    ccButtonFree_Button().SetEnabled(enabled);
}

void UnlockPanel::OnClickClose()
{
    DisAppear();
}

void UnlockPanel::OnClickAd()
{
    const Offer offer = CurrentOffer();
    // The offer is copied, so what gets confirmed and reported is the choice at the moment of the
    // tap.
    const auto finish = [this, offer] {
        Confirm(offer);
        DisAppear();
        Report(offer, "ads");
    };
    // The grant holds only its copy of the offer and needs nothing of the panel; the part that
    // closes the panel is tied to it.
    WatchRewardedAd({.place = EnumAdPosition::DressUnLock,
                     .buttons = {ccButtonFree_Button(), ccButtonBuy_Button()},
                     .grant = [offer] { Grant(offer); },
                     .rewarded = {this, finish}});
}

void UnlockPanel::OnClickBuy()
{
    const Offer offer = CurrentOffer();
    PlayerData& player = PlayerData::Instance();
    if (!player.IsCrystalEnough(offer.price))
    {
        DisAppear();
        UIGetRes::OfferFrom(offer.sender);
        return;
    }

    // Off before paying, so a second tap during the flight can't charge again; UIAppear() turns
    // them back on.
    SetButtonsEnabled(false);
    FlyRes();
    player.CostCrystal(offer.price, offer.spendingPath);
    Grant(offer);
    const auto finish = [this, offer] {
        // Closed by hand meanwhile, it must not take the resource bar away a second time.
        if (!IsClosing())
            DisAppear();
        Confirm(offer);
    };
    Hub().DelayDoAction(kPaymentSeconds, {this, finish});
    Report(offer, "drill");
}

void UnlockPanel::FlyRes()
{
    StartSequence(FlyCrystal());
}

Sequence UnlockPanel::FlyCrystal()
{
    return FlyIcons({.icon = kCrystalIcon,
                     .from = StoreScene::Instance()->ccDrillIconFly(),
                     .to = ccResImage(),
                     .hasEffect = false});
}

void UnlockPanel::Grant(const Offer& offer)
{
    offer.unlock();
    // Without a home scene the unlock still counts, and only the refresh of its locks is skipped.
    if (const Handle<StoreScene> home = StoreScene::Instance())
        std::invoke(offer.refreshLocks, *home);
}

void UnlockPanel::Confirm(const Offer& offer)
{
    std::invoke(offer.confirm, *StoreScene::Instance());
}

void UnlockPanel::Report(const Offer& offer, const char* unlockType)
{
    Hub().TrackWithGroup("qx_unlock_item",
                         {{"unlock_type", unlockType}, {"decorate_id", offer.decorateId}, {"dress_id", offer.dressId}});
}

} // namespace larkspur
