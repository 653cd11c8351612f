// The two entries of the side column, the discount shop and the lucky wheel, and when they pop up by themselves.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "data/tables/DiscountShopTemplate.h"
#include "data/tables/OrlaineTemplate.h"
#include "shop/UIDiscountShop.h"
#include "shop/UITurnTable.h"

namespace larkspur
{

namespace
{

constexpr int kWheelSpins = 6;

// The analytics' "type" of an opening.
constexpr int kByItself = 0;
constexpr int kByButton = 1;

// Null when the channel sells nothing, or the bundle has been bought.
const DiscountShopTemplate* BundleOnSale()
{
    const DiscountShopTemplate* bundle = DiscountShopTemplate::Tem("SaleStore");
    const bool onSale = bundle && Hub().difference->CanIap && !PlayerData::Instance().HaveDiscountGoods(bundle->key);
    return onSale ? bundle : nullptr;
}

void OpenShop(int type)
{
    UIDiscountShop::Create().UIAppear();
    Hub().TrackWithGroup("qx_shop_intype", {{"type", type}});
}

void OpenWheel(int type)
{
    UITurnTable::Create().UIAppear();
    Hub().TrackWithGroup("qx_turn_intype", {{"type", type}});
}

} // namespace

// A used-up wheel is refilled only until the first level of a run.
void StoreScene::RefillWheel()
{
    PlayerData& player = PlayerData::Instance();
    if (player.GetTurnTableIndex() < kWheelSpins)
        return;
    ccRollPoint().SetActive(Hub().IsFirstIn);
    if (Hub().IsFirstIn)
        player.SetTurnTableIndex(0);
}

// At most one a visit and each once a run; the wheel waits until the bundle has had its turn.
void StoreScene::PopUpOffer()
{
    ShowDiscountEntry(true);
    GameManager& hub = Hub();
    const int level = PlayerData::Instance().GetShowLevel();
    const DiscountShopTemplate* bundle = BundleOnSale();
    if (bundle && !hub.IsPopOutDicount)
    {
        if (level >= bundle->OpenLv)
            ShowDiscountShop();
    }
    else if (!hub.IsPopOutRoll && level >= hub.Parameters().OpenRollLv)
    {
        OpenWheel(kByItself);
        hub.IsPopOutRoll = true;
    }
}

void StoreScene::ShowDiscountShop()
{
    OpenShop(kByItself);
    Hub().IsPopOutDicount = true;
}

void StoreScene::ShowDiscountEntry(bool wanted)
{
    const DiscountShopTemplate* bundle = BundleOnSale();
    ccDiscountShopPoint().SetActive(wanted && bundle);
    if (bundle)
        ccDiscountDes_Text().SetText(FormatText("@3025", fmt::format("{:.7g}", (1 - bundle->Dicount) * 100)));
}

void StoreScene::OnClickDicountShop()
{
    OpenShop(kByButton);
}

void StoreScene::OnClickRoll()
{
    OpenWheel(kByButton);
}

} // namespace larkspur
