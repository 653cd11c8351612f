#include "engine/time/Random.h"

#include "engine/base/RunState.h"

#include <algorithm>
#include <random>

namespace engine
{
namespace
{

// The standard fixes this generator's output, but not that of its distributions, so those are not used.
struct Source
{
    std::mt19937_64 next;
};

} // namespace

void Random::Seed(std::uint64_t seed)
{
    RunState<Source>().next.seed(seed);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(RunState<Source>().next() % count));
}

float Random::Range(float min, float max)
{
    const double fraction = static_cast<double>(RunState<Source>().next()) / static_cast<double>(UINT64_MAX);
    return static_cast<float>(min + (double{max} - min) * fraction);
}

} // namespace engine
