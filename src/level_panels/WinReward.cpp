/*
 * Turns configuration cells into the numbers of a won level and finds the factor for a pointer
 * position. Both parsers throw instead of returning a half-read result.
 */
#include "level_panels/WinReward.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace larkspur
{

using namespace engine;

namespace
{

// How far each zone reaches from the middle of the bar, in the pointer's units. Its edge belongs to it.
constexpr WinRates kZoneReach{65, 180, 370};
constexpr std::string_view kGoldKind = "1";

} // namespace

WinReward WinReward::Parse(std::string_view cell)
{
    WinReward reward;
    if (cell.empty())
        return reward;

    // "1_500,2_30" gives 500 gold and 30 crystals. Every kind but kGoldKind counts as crystals,
    // and a repeated kind overwrites the earlier amount.
    for (const std::string& entry : Split(cell, ","))
    {
        const std::vector<std::string> parts = Split(entry, "_");
        const std::optional<int> amount = parts.size() >= 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
        if (!amount)
            throw std::runtime_error(fmt::format("The level reward \"{}\" is not a kind and an amount", entry));
        (parts[0] == kGoldKind ? reward.gold : reward.crystals) = amount;
    }
    return reward;
}

WinRates ParseWinRates(std::string_view cell)
{
    const std::vector<std::string> parts = Split(cell, ",");
    WinRates rates{};
    for (std::size_t zone = 0; zone < rates.size(); ++zone)
    {
        const std::optional<float> rate = zone < parts.size() ? ParseNumber<float>(parts[zone]) : std::nullopt;
        if (!rate)
            throw std::runtime_error(fmt::format("WinRate \"{}\" does not hold three factors", cell));
        rates[zone] = *rate;
    }
    return rates;
}

float RateAt(const WinRates& rates, float pointerX)
{
    // The first reach that holds the pointer wins, so kZoneReach must ascend. Both sides are
    // alike: with the rates {5, 3, 2}, -100 lies beyond 65 but within 180 and gives 3.
    for (std::size_t zone = 0; zone < rates.size(); ++zone)
        if (std::abs(pointerX) <= kZoneReach[zone])
            return rates[zone];
    return 1;
}

} // namespace larkspur
