// Deals a level by the game's own rules, and plays it without a scene.
#pragma once

#include "data/tables/LevelTemplate.h"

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

// Seeds the run's random numbers. Throws when the level has no layout.
Measure MeasureLevel(const LevelTemplate& level, const Trial& trial);

} // namespace larkspur::bot
