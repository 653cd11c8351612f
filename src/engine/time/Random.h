// The run's one source of random numbers; the same seed gives the same draws.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine
{

class Random
{
public:
    static void Seed(std::uint64_t seed);

    // From `min` up to but without `max`; `min` when that range is empty.
    static int Range(int min, int max);
    // From `min` to `max`, both included.
    static float Range(float min, float max);

    template <class Container>
    static void Shuffle(Container& items)
    {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
            std::swap(items[count - 1], items[Range(0, count)]);
    }
};

} // namespace engine
