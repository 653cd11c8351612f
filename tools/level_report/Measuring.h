// Deals a level by the game's own rules, and plays it without a scene.
#pragma once

#include "data/tables/LevelTemplate.h"

#include <array>
#include <cstdint>

namespace larkspur::bot
{

struct Trial
{
    int deals = 400;
    std::uint64_t seed = 1;
    int threads = 1; // does not change the result
};

struct Measure
{
    int tiles = 0;
    int layers = 0;
    int faceDown = 0;
    double carefulWins = 0;  // percent of the deals
    double carelessWins = 0; // the same for one who taps any free tile
};

// The difficulty rises in bands of levels, within which every fifth level is a hard one. The win rates are a careful
// player's, in percent.
struct Band
{
    int first = 0;
    int last = 0;
    int fewestTiles = 0;
    int mostTiles = 0;
    int layers = 0;
    int fewestKinds = 0;
    int mostKinds = 0;
    double wins = 0;     // on the levels between the hard ones
    double hardWins = 0; // on every fifth level
};

inline constexpr int kHardEvery = 5;
inline constexpr std::array<Band, 6> kCurve{{
    {1, 5, 18, 36, 2, 3, 5, 100, 100},
    {6, 15, 36, 54, 3, 5, 7, 100, 100},
    {16, 30, 54, 72, 4, 8, 10, 97, 85},
    {31, 60, 72, 96, 5, 9, 12, 90, 70},
    {61, 85, 96, 120, 6, 10, 12, 80, 55},
    {86, 100, 120, 144, 7, 11, 12, 75, 45},
}};

inline bool IsHard(int levelId)
{
    return levelId % kHardEvery == 0;
}

// Seeds the run's random numbers. Throws when the level has no layout.
Measure MeasureLevel(const LevelTemplate& level, const Trial& trial);

} // namespace larkspur::bot
