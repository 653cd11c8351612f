#pragma once

#include "data/Enums.h"
#include "data/Table.h"

namespace larkspur
{

// A prize of the lucky wheel.
struct TurnTableTemplate : Table<TurnTableTemplate>
{
    static constexpr std::string_view kName = "TurnTableTemplate";
    using Table::Table;

    std::string IconName = NextCell(); // In the UI atlas.
    int RewardCount = NextCell();      // Seconds, for unlimited lives.
    larkspur::RewardType RewardType = NextCell();
    int PosId = NextCell();      // The sector, at 60 degrees each.
    int PrizeRound = NextCell(); // The spin, 1 to 6, that pays it.
    bool IsTopPrize = NextCell();
};

} // namespace larkspur
