#include "shop/UISetting.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/ToolShopTemplate.h"
#include "home/StoreScene.h"
#include "shop/Bundle.h"
#include "shop/ProductId.h"

#include <algorithm>

namespace larkspur
{
namespace
{

using ProductIds = KavoApplication::Texts;

// Only the two stores with product ids of their own can restore.
template <class Row>
bool IsAmong(const Row& product, const ProductIds& ids)
{
    const std::string tag = ToLower(App().appTag());
    const std::string& id = ProductIdOf(product);
    return (tag == "en_gp" || tag == "en_ios") && !id.empty() && std::ranges::find(ids, id) != ids.end();
}

void RestoreBundle()
{
    GrantBundle("", true);
    const Handle<StoreScene> home = StoreScene::Instance();
    if (!home)
        return;
    home->RefreshTime();
    home->TimeLimitLeft = static_cast<float>(PlayerData::Instance().GetUnLimitTimeSpan());
    home->ccDiscountShopPoint().SetActive(false);
}

void RestorePack(const ToolShopTemplate& pack)
{
    PlayerData& player = PlayerData::Instance();
    if (pack.ToolType == "Tips")
        player.AddTipsTool(pack.TipsCount);
    else if (pack.ToolType == "Undo")
        player.AddUndoTool(pack.UndoCount);
    else if (pack.ToolType == "Remap")
        player.AddRemapTool(pack.RemapCount);
    player.SaveBuyToolGoods(pack.key);
}

void RestoreProducts(const ProductIds& ids)
{
    if (IsAmong(Bundle(), ids) && !IsBundleBought())
        RestoreBundle();
    for (const auto& [key, pack] : ToolShopTemplate::Dic())
        if (IsAmong(*pack, ids) && !PlayerData::Instance().HasBuyToolPackage(key))
            RestorePack(*pack);
    Hub().TrackWithGroup("restoreClick", {{"result", !ids.empty()}});
}

} // namespace

void UISetting::OnClickRestore()
{
    Restore();
}

void UISetting::Restore(Action callback)
{
    const auto answer = [callback = std::move(callback)](const ProductIds& ids, const KavoApplication::Texts&) {
        RestoreProducts(ids);
        callback();
    };
    App().IapRestore({kUnowned, answer});
}

} // namespace larkspur
