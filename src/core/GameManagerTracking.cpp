/*
 * Turns game events into named analytics events with their parameters. The specific methods gather
 * values from the player data and tables and pass through TrackWithGroup, which adds the A/B
 * value, and then through Track, the one place here that calls the application. The two task
 * events are a pair: the first stores the time from which the second works out the duration.
 */
#include "core/GameManager.h"

#include "core/Application.h"
#include "core/tracking/ABTestManager.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "engine/time/Time.h"

namespace larkspur
{

namespace
{

// The balance is read when the event is built, so whether it includes this change depends on
// whether the caller has already booked it. Items other than Drill and Money go out as "money" and
// without "coin_left".
AnalyticsParams CurrencyChange(EnumItemID itemType, int amount, std::string_view path)
{
    AnalyticsParams parameters{
        {"coin_type", itemType == EnumItemID::Drill ? "drill" : "money"}, {"coin_num", amount}, {"method", path}};
    if (itemType == EnumItemID::Drill)
        parameters.emplace_back("coin_left", PlayerData::Instance().GetCrystalNumber());
    if (itemType == EnumItemID::Money)
        parameters.emplace_back("coin_left", PlayerData::Instance().GetGoldNumber());
    return parameters;
}

} // namespace

void GameManager::Track(const std::string& eventName, const AnalyticsParams& parameters)
{
    App().AnalyticsCustom(eventName, parameters);
}

void GameManager::Track(const std::string& eventName, const std::string& key, const AnalyticsValue& value)
{
    Track(eventName, {{key, value}});
}

// The list is taken by value because it is changed here: {"type", 1} goes out as "ABT" followed by
// "type".
void GameManager::TrackWithGroup(const std::string& eventName, AnalyticsParams parameters)
{
    parameters.emplace(parameters.begin(), "ABT", ABTestManager::abtValue());
    Track(eventName, parameters);
}

void GameManager::TrackEventGetRes(EnumItemID itemType, int addNumber, std::string_view path)
{
    // An empty path suppresses the event for a gain; costs are reported whatever their path.
    if (!path.empty())
        TrackWithGroup("qx_get_coins", CurrencyChange(itemType, addNumber, path));
}

void GameManager::TrackEventCostRes(EnumItemID itemType, int costNumber, std::string_view path)
{
    TrackWithGroup("qx_cost_coins", CurrencyChange(itemType, costNumber, path));
}

void GameManager::TrackEvent3TilesGameIn(std::string_view inType)
{
    PlayerData& player = PlayerData::Instance();
    // A level without a row is reported as "normal", hence the null test before the flag is read.
    const LevelTemplate* level = LevelTemplate::Tem(player.GetLevel());
    TrackWithGroup("qx_start_lev", {{"gtin_type", inType},
                                    {"tiles_type", level && level->IsSpecialLevel ? "special" : "normal"},
                                    {"play_lev", player.GetShowLevel()},
                                    {"lifeNub", player.GetLifeCount()}});
}

// The blanks behind the ids in these two events belong to their format.
void GameManager::TrackEventTaskStart(const std::string& taskId)
{
    // There is a single start time for all tasks, so starting another one replaces it.
    TaskTimeStart = Time::UnixSeconds();
    TrackWithGroup("qx_start_task", {{"play_task", taskId + " "}, {"play_lev", PlayerData::Instance().GetShowLevel()}});
}

void GameManager::TrackEnentTaskEnd(std::string_view result, const std::string& taskId, const std::string& chooseId)
{
    // A start at 1000 and an end at 1065 give 65 seconds. TrackEventTaskStart must have run
    // earlier in the same run, as the start time is not saved and begins at 0.
    const auto duration = static_cast<std::int32_t>(Time::UnixSeconds() - TaskTimeStart);
    TrackWithGroup("qx_end_task",
                   {{"play_task", taskId}, {"result", result}, {"item_id", chooseId + " "}, {"duration", duration}});
}

} // namespace larkspur
