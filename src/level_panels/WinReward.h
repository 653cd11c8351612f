// The sums of a won level: what it pays, and by how much an ad multiplies its crystals.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace larkspur
{

struct WinReward
{
    std::optional<int> gold;
    std::optional<int> crystals;

    // From a level's Reward cell. Throws on an entry that is not a kind, "_" and a whole number.
    static WinReward Parse(std::string_view cell);
};

// The factors of the multiplier's zones, from the centre outwards.
using WinRates = std::array<float, 3>;

// From the parameter WinRate. Throws unless it begins with three numbers.
WinRates ParseWinRates(std::string_view cell);
// The factor of the zone under the pointer; 1 beyond the outermost.
float RateAt(const WinRates& rates, float pointerX);

} // namespace larkspur
