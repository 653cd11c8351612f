/*
 * Reads the one "SaleStore" row and derives the bundle's texts, goods and bought state from it.
 * GrantBundle records the row's key with the player, and IsBundleBought looks for that same key.
 */
#include "shop/Bundle.h"

#include "core/Texts.h"
#include "data/PlayerData.h"
#include "data/RequireRow.h"

namespace larkspur
{

const DiscountShopTemplate& Bundle()
{
    return RequireRow<DiscountShopTemplate>("SaleStore");
}

bool IsBundleBought()
{
    return PlayerData::Instance().HaveDiscountGoods(Bundle().key);
}

std::string BundleDiscountText()
{
    // The general format drops the float's noise: 0.6 gives "40", not "39.999996".
    return FormatText("@3025", fmt::format("{:g}", (1 - Bundle().Dicount) * 100));
}

// Does not ask IsBundleBought, so each call adds the crystals and tools again.
void GrantBundle(const std::string& path, bool updateShow)
{
    const DiscountShopTemplate& bundle = Bundle();
    PlayerData& player = PlayerData::Instance();
    player.AddCrystal(bundle.Drill, path, updateShow);
    player.AddTipsTool(bundle.TipsCount);
    player.AddUndoTool(bundle.UndoCount);
    player.AddRemapTool(bundle.RemapCount);
    player.AddDiscountGoods(bundle.key);
    player.SetUnLimitTimeSpan(bundle.UnlimitLifeTime);
}

std::string MinutesText(int seconds)
{
    // Whole minutes only: 5400 seconds give 90, and 119 give 1.
    return std::to_string(seconds / 60) + StoredText("@4004");
}

} // namespace larkspur
