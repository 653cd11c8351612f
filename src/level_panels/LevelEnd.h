// What the panels report around a level: above all the analytics event that says how an attempt has ended.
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

// Nothing waits for the ad at a level's start or end, so its answer only goes to the developer's log.
void LogInterstitialResult(bool shown);

} // namespace larkspur
