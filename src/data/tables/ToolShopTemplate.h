#pragma once

#include "data/Table.h"
#include "data/tables/StringTemplate.h"

namespace larkspur
{

// A pack of tools for real money. Its key contains its ToolType.
struct ToolShopTemplate : Table<ToolShopTemplate>
{
    static constexpr std::string_view kName = "ToolShopTemplate";
    using Table::Table;

    std::string ToolType = NextCell(); // "Tips", "Undo" or "Remap".
    std::string EN_iOS_ProductId = NextCell();
    std::string EN_GP_ProductId = NextCell();
    int Dicount = NextCell(); // Percentage on the badge; 100 or more hides it.
    RowList<StringTemplate> DesList = NextCell();
    const StringTemplate* Des = First(DesList);
    int TipsCount = NextCell();
    int UndoCount = NextCell();
    int RemapCount = NextCell();
    int NumberType = NextCell(); // Which of the pack's pictures is shown, from 1.
    int SortOrder = NextCell();  // Place in the shop, 1 to 3.
};

} // namespace larkspur
