#pragma once

#include "data/Table.h"

namespace larkspur
{

// The game parameters.
struct OrlaineTemplate : Table<OrlaineTemplate>
{
    static constexpr std::string_view kName = "OrlaineTemplate";
    using Table::Table;

    int OriginGoldNum = NextCell();
    int OriginCrystalNum = NextCell();
    int OriginTipsCount = NextCell();
    int OriginUndoCount = NextCell();
    int OriginExchangeCount = NextCell();     // Reshuffles.
    int OriginWatchAdGetCrystal = NextCell(); // Crystals for one ad in the crystal offer.
    std::string TaskReward = NextCell();      // "gold,crystals" for every 100 task points.
    float BallonTime = NextCell();            // Seconds between ad balloons.
    std::string WinRate = NextCell();         // The win panel's three multipliers, innermost first.
    std::string WinEffectNumber = NextCell(); // Three counts of tiles left at a win, from which the praises start.
    int TileTypeCount = NextCell();
    int MaxLifeValue = NextCell();
    int LifeRecoverTime = NextCell(); // Seconds per life.
    int StartCostLifeLv = NextCell(); // Shown levels up to this one cost no life.
    int FullLifeCost = NextCell();    // Crystals.
    int OpenRollLv = NextCell();      // The wheel pops up by itself from this shown level on.
};

} // namespace larkspur
