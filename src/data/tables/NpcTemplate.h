#pragma once

#include "data/Table.h"
#include "data/tables/DressUpTemplate.h"

namespace larkspur
{

// A heroine.
struct NpcTemplate : Table<NpcTemplate>
{
    static constexpr std::string_view kName = "NpcTemplate";
    using Table::Table;

    RowList<DressUpTemplate> NPCWearList = NextCell(); // Her outfit until one is saved.
    const DressUpTemplate* NPCWear = First(NPCWearList);
};

} // namespace larkspur
