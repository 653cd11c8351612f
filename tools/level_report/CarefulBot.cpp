#include "level_report/CarefulBot.h"

#include "board/rules/Dealing.h"
#include "board/rules/SlotBar.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace larkspur::bot
{
namespace
{

using rules::kNoKind;
using rules::kTriple;

constexpr int kMaxTiles = 256;
constexpr int kQuartersToRecognise = 2;
// A face-down tile is turned for its own sake while the bar holds no more than this.
constexpr int kRoomyBar = 2;

// What the bot weighs, in tenths of a place of the bar.
constexpr int kPlace = 10;
constexpr int kPairBonus = 4;
constexpr int kGoalBonus = 3;
constexpr int kSeenTwinBonus = 2;
constexpr int kFaceDownBonus = 3;

using TileSet = std::bitset<kMaxTiles>;

// A tile as the player sees it.
struct SeenTile
{
    int kind = kNoKind; // where it cannot be recognised
    bool faceDown = false;
    TileSet way;   // itself, and all that must leave before it
    int taps = 0;  // the size of `way`
    int holds = 0; // how many quarters of other tiles lie right under it

    bool IsFree() const { return taps == 1; }
};

// Each tile takes four squares of a grid of half cells, and covers whatever it shares one with.
std::vector<SeenTile> Look(std::span<const Tile> tiles)
{
    if (tiles.size() > kMaxTiles)
        throw std::length_error("The board has too many tiles for the bot");
    if (tiles.empty())
        return {};

    const auto [left, right] = std::ranges::minmax(tiles, {}, [](const Tile& tile) { return tile.at.X; });
    const auto [low, high] = std::ranges::minmax(tiles, {}, [](const Tile& tile) { return tile.at.Y; });
    const int width = right.at.X - left.at.X + 2;
    constexpr int kNone = -1;
    std::vector<int> lowestSoFar(width * (high.at.Y - low.at.Y + 2), kNone);

    std::vector<SeenTile> seen(tiles.size());
    for (int index = std::ssize(tiles) - 1; index >= 0; --index)
    {
        const Tile& tile = tiles[index];
        SeenTile& look = seen[index];
        const int corner = (tile.at.Y - low.at.Y) * width + tile.at.X - left.at.X;
        int quartersShowing = 0;
        for (const int square : {corner, corner + 1, corner + width, corner + width + 1})
        {
            const int above = std::exchange(lowestSoFar[square], index);
            if (above == kNone)
            {
                ++quartersShowing;
                continue;
            }
            look.way |= seen[above].way;
            ++seen[above].holds;
        }
        look.taps = static_cast<int>(look.way.set(index).count());
        look.faceDown = tile.faceDown;
        if (!tile.faceDown && quartersShowing >= kQuartersToRecognise)
            look.kind = tile.kind;
    }
    return seen;
}

// The tiles to tap for one triple.
struct Plan
{
    TileSet tiles;
    int cost = 0;
};

// Decides one tap. It is given no more than what can be seen.
class Planner
{
public:
    Planner(std::vector<SeenTile> tiles, std::span<const int> bar, int barLimit, std::span<const int> goalKinds)
        : mTiles(std::move(tiles)), mGoalKinds(goalKinds), mRoom(barLimit)
    {
        for (const int kind : bar)
            mInBar.at(kind) = (mInBar.at(kind) + 1) % kTriple;
        for (const int count : mInBar)
            mHeld += count;
        mRoom -= mHeld;
        for (int index = std::ssize(mTiles) - 1; index >= 0; --index)
            if (mTiles[index].kind != kNoKind && mTiles[index].taps <= mRoom)
                mInReach.push_back(index);
        std::ranges::stable_sort(mInReach, {}, [&](int index) { return mTiles[index].kind; });
    }

    int Choose() const
    {
        const std::optional<Plan> plan = BestPlan();
        const bool emptiesBar = plan && plan->tiles.count() < kTriple;
        if (mHeld <= kRoomyBar && !emptiesBar)
            if (const auto turned =
                    Topmost([&](int index) { return mTiles[index].IsFree() && mTiles[index].faceDown; }))
                return *turned;
        return plan ? *Topmost([&](int index) { return plan->tiles[index]; }) : BestGamble();
    }

private:
    template <class Condition>
    std::optional<int> Topmost(Condition holds) const
    {
        for (int index = std::ssize(mTiles) - 1; index >= 0; --index)
            if (holds(index))
                return index;
        return std::nullopt;
    }

    int GoalBonus(int kind) const { return std::ranges::count(mGoalKinds, kind) > 0 ? kGoalBonus : 0; }

    std::span<const int> InReach(int kind) const
    {
        return std::ranges::equal_range(mInReach, kind, {}, [&](int index) { return mTiles[index].kind; });
    }

    std::optional<Plan> BestPlan() const
    {
        std::optional<Plan> best;
        for (std::size_t first = 0; first < mInReach.size();)
        {
            const int kind = mTiles[mInReach[first]].kind;
            const std::span<const int> candidates = InReach(kind);
            Extend({}, kind, kTriple - mInBar.at(kind), candidates, best);
            first += candidates.size();
        }
        return best;
    }

    // Tries every way to add `missing` of the candidates to the tiles chosen so far.
    void Extend(const TileSet& chosen, int kind, int missing, std::span<const int> candidates,
                std::optional<Plan>& best) const
    {
        const int taps = static_cast<int>(chosen.count());
        if (taps > mRoom)
            return;
        if (missing == 0)
        {
            const int cost = taps * kPlace - GoalBonus(kind);
            if (!best || cost < best->cost)
                best = Plan{chosen, cost};
            return;
        }
        for (int i = 0; i + missing <= std::ssize(candidates); ++i)
            Extend(chosen | mTiles[candidates[i]].way, kind, missing - 1, candidates.subspan(i + 1), best);
    }

    // With no triple in reach: a tile that comes nearer to one, or uncovers much.
    int BestGamble() const
    {
        const auto promise = [&](const SeenTile& tile) {
            if (!tile.IsFree())
                return -1;
            if (tile.faceDown)
                return tile.holds + kFaceDownBonus;
            const int twins = std::ssize(InReach(tile.kind)) - 1;
            return tile.holds + mInBar.at(tile.kind) * kPairBonus + std::max(twins, 0) * kSeenTwinBonus;
        };
        return static_cast<int>(std::ranges::max_element(mTiles, {}, promise) - mTiles.begin());
    }

    std::vector<SeenTile> mTiles;
    std::span<const int> mGoalKinds;
    std::array<int, rules::kSpecialKind + 1> mInBar{}; // by kind
    int mHeld = 0;
    int mRoom = 0;             // taps until the bar is full
    std::vector<int> mInReach; // the recognised tiles that so many taps can reach, by kind and then from the top
};

} // namespace

std::vector<int> FreeTiles(const Position& position)
{
    const std::vector<SeenTile> seen = Look(position.tiles);
    std::vector<int> free;
    for (int index = 0; index < std::ssize(seen); ++index)
        if (seen[index].IsFree())
            free.push_back(index);
    return free;
}

int ChooseTile(const Position& position)
{
    return Planner(Look(position.tiles), position.bar, position.barLimit, position.goalKinds).Choose();
}

} // namespace larkspur::bot
