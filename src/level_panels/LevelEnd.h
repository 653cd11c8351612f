// The analytics event that says how an attempt at a level has ended.
#pragma once

#include "data/PlayerData.h"

#include <string_view>

namespace larkspur
{

// The level and its failures are those of the moment at which the record is made.
struct LevelEnd
{
    std::string_view result;   // "success", "fail" or "incomplete"
    std::string_view behavior; // what the player chose to do next
    float multiplier = 0;
    int gold = 0;
    int crystals = 0;
    bool withLives = true;
    int level = PlayerData::Instance().GetShowLevel();
    int failTimes = PlayerData::Instance().GetLevelFailTimes();
};

// Only while the board is loaded.
void TrackLevelEnd(const LevelEnd& end);

} // namespace larkspur
