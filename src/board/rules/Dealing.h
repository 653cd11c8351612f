// Gives the tiles of a board their kinds. Nothing here asks whether the deal can be cleared.
#pragma once

#include "board/rules/Places.h"
#include "engine/time/Random.h"

namespace larkspur
{
struct LevelTemplate;
}

namespace larkspur::rules
{

inline constexpr int kNoKind = 0;
inline constexpr int kSpecialKind = 99;

// The board's own shuffle. It never draws the last position as a partner, so a pair is always swapped.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[engine::Random::Range(0, count - 1)]);
    return list;
}

struct Goal
{
    int kind = kNoKind;
    int target = 0; // tiles to collect
    int dealt = 0;  // tiles of this kind on the board
};

struct Deal
{
    std::vector<int> kinds;  // one for each place; kNoKind where the level's amounts leave a tile over
    std::vector<Goal> goals; // empty when the level only counts triples
};

// `tileTypeList` holds the kinds 1 to TileTypeCount in any order, and is shuffled.
Deal DealKinds(const LevelTemplate& level, std::span<const TilePlace> places, std::vector<int>& tileTypeList);

// Runs of three that go round the given kinds.
std::vector<int> RunsOfThree(int tileCount, std::span<const int> kinds);

// For each place, whether its tile lies face down. `maskIcon` is the level's count for each layer, as in "0,4".
std::vector<bool> ChooseFaceDown(std::string_view maskIcon, std::span<const TilePlace> places);

} // namespace larkspur::rules
