// The one-off bundle, as its shop, its entry at home and the restore of purchases share it.
#pragma once

#include "data/tables/DiscountShopTemplate.h"

namespace larkspur
{

const DiscountShopTemplate& Bundle();
bool IsBundleBought();
// "75% off"
std::string BundleDiscountText();
// Saves its contents and records it as bought. The arguments are those of the crystals' grant.
void GrantBundle(const std::string& path, bool updateShow);

// A spell of unlimited lives, in whole minutes.
std::string MinutesText(int seconds);

} // namespace larkspur
