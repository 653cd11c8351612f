// The run's sources of random numbers; the same seed gives the same draws.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine
{

// The game's own draws: deals, rewards, offers and everything else that decides what happens.
class Random
{
public:
    // Seeds the game's draws and, apart from them, the cosmetic ones.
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

    // Draws for what only changes the look: particles, shakes, blinks, the paths of flying icons. How many of them
    // a run makes depends on the screen's shape (a trail is longer where the way is longer), so they come from a
    // stream of their own, and the game's draws stay the same on every screen.
    class Cosmetic
    {
    public:
        static int Range(int min, int max);
        static float Range(float min, float max);
    };
};

} // namespace engine
