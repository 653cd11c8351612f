#pragma once

#include "data/Table.h"
#include "data/tables/DecorateTemplate.h"

namespace larkspur
{

// A room of the house.
struct RoomTemplate : Table<RoomTemplate>
{
    static constexpr std::string_view kName = "RoomTemplate";
    using Table::Table;

    RowList<DecorateTemplate> RoomDecorateList = NextCell(); // What it holds until it is saved.
    const DecorateTemplate* RoomDecorate = First(RoomDecorateList);
    RowList<DecorateTemplate> RoomBeforeChangeDecorateList = NextCell(); // The "before" of its show.
    const DecorateTemplate* RoomBeforeChangeDecorate = First(RoomBeforeChangeDecorateList);
    std::string RoomChangeOrder = NextCell(); // Slot names separated by ",", in the order of that show.
};

} // namespace larkspur
