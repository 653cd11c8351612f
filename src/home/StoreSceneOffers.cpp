// The two entries of the side column, the discount shop and the lucky wheel, and when they pop up by themselves.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "shop/Bundle.h"
#include "shop/UIDiscountShop.h"
#include "shop/UITurnTable.h"

namespace larkspur
{

namespace
{

// The analytics' "type" of an opening.
constexpr int kByItself = 0;
constexpr int kByButton = 1;

bool IsBundleOnSale()
{
    return Hub().difference->CanIap && !IsBundleBought();
}

void OpenShop(int type)
{
    UIDiscountShop::Create().UIAppear();
    Hub().TrackWithGroup("qx_shop_intype", {{"type", type}});
}

} // namespace

// A used-up wheel is refilled only until the first level of a run.
void StoreScene::RefillWheel()
{
    PlayerData& player = PlayerData::Instance();
    if (player.GetTurnTableIndex() < UITurnTable::kSpinCount)
        return;
    ccRollPoint().SetActive(Hub().IsFirstIn);
    if (Hub().IsFirstIn)
        player.SetTurnTableIndex(0);
}

// At most one a visit and each once a run; the wheel waits until the bundle has had its turn.
void StoreScene::PopUpOffer()
{
    ShowDiscountEntry(true);
    if (!IsBundleOnSale() || Hub().IsPopOutDicount)
        UITurnTable::PopUpIfDue();
    else if (PlayerData::Instance().GetShowLevel() >= Bundle().OpenLv)
        ShowDiscountShop();
}

void StoreScene::ShowDiscountShop()
{
    OpenShop(kByItself);
    Hub().IsPopOutDicount = true;
}

void StoreScene::ShowDiscountEntry(bool wanted)
{
    ccDiscountShopPoint().SetActive(wanted && IsBundleOnSale());
    ccDiscountDes_Text().SetText(BundleDiscountText());
}

void StoreScene::OnClickDicountShop()
{
    OpenShop(kByButton);
}

void StoreScene::OnClickRoll()
{
    UITurnTable::Create().UIAppear();
    Hub().TrackWithGroup("qx_turn_intype", {{"type", kByButton}});
}

} // namespace larkspur
