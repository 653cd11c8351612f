#pragma once

#include "data/Table.h"

namespace larkspur
{

// The one-off bundle for real money. The game offers the row "SaleStore".
struct DiscountShopTemplate : Table<DiscountShopTemplate>
{
    static constexpr std::string_view kName = "DiscountShopTemplate";
    using Table::Table;

    std::string EN_iOS_ProductId = NextCell();
    std::string EN_GP_ProductId = NextCell();
    float Dicount = NextCell(); // The fraction of the full price that is paid.
    int TipsCount = NextCell();
    int UndoCount = NextCell();
    int RemapCount = NextCell();
    int Money = NextCell();           // Unused.
    int Drill = NextCell();           // Crystals.
    int UnlimitLifeTime = NextCell(); // Seconds.
    int OpenLv = NextCell();          // Pops up by itself from this shown level on.
};

} // namespace larkspur
