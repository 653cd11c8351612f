#include "engine/time/Random.h"

#include "engine/base/RunState.h"

#include <algorithm>
#include <random>

namespace engine
{
namespace
{

// Mixed with the seed into the cosmetic stream's start, so that it does not repeat the game's draws.
constexpr std::uint32_t kCosmeticStream = 1;

// The standard fixes this generator's output, but not that of its distributions, so those are not used.
struct Source
{
    explicit Source(std::uint64_t seed = std::mt19937_64::default_seed) : game(seed)
    {
        std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), kCosmeticStream};
        cosmetic.seed(words);
    }

    std::mt19937_64 game;
    std::mt19937_64 cosmetic;
};

int Draw(std::mt19937_64& next, int min, int max)
{
    if (max <= min)
        return min;
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(next() % count));
}

float Draw(std::mt19937_64& next, float min, float max)
{
    const double fraction = static_cast<double>(next()) / static_cast<double>(UINT64_MAX);
    return static_cast<float>(min + (double{max} - min) * fraction);
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    RunState<Source>() = Source(seed);
}

int Random::Range(int min, int max)
{
    return Draw(RunState<Source>().game, min, max);
}

float Random::Range(float min, float max)
{
    return Draw(RunState<Source>().game, min, max);
}

int Random::Cosmetic::Range(int min, int max)
{
    return Draw(RunState<Source>().cosmetic, min, max);
}

float Random::Cosmetic::Range(float min, float max)
{
    return Draw(RunState<Source>().cosmetic, min, max);
}

} // namespace engine
