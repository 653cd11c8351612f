/*
 * Builds a list of kinds in runs, then hands it out through a shuffled order of places, so that
 * the runs scatter over the board. A level with goals deals each goal its amount and fills up with
 * triples of other kinds; a level that counts triples goes round a part of the shuffled kinds.
 * Kinds count from 1, and kNoKind marks a tile left without one. Which tiles lie face down is
 * drawn separately, layer by layer.
 */
#include "board/rules/Dealing.h"

#include "board/rules/SlotBar.h"
#include "data/tables/LevelTemplate.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <numeric>

namespace larkspur::rules
{
namespace
{

using engine::Random;

// Empty text gives an empty list, while a single bad entry rejects the whole text with an
// exception.
std::vector<int> ParseList(std::string_view text, std::string_view separator)
{
    std::vector<int> numbers;
    if (text.empty())
        return numbers;
    for (const std::string& entry : engine::Split(text, separator))
    {
        const std::optional<int> number = engine::ParseNumber<int>(entry);
        if (!number)
            throw std::invalid_argument(fmt::format("\"{}\" is no list of whole numbers", text));
        numbers.push_back(*number);
    }
    return numbers;
}

int PickOne(const std::vector<int>& kinds)
{
    return kinds.empty() ? kNoKind : kinds[Random::Range(0, static_cast<int>(kinds.size()))];
}

std::vector<int> KindsWithoutGoal(const std::vector<Goal>& goals, int kindCount)
{
    std::vector<int> kinds;
    for (int kind = 1; kind <= kindCount; ++kind)
        if (std::ranges::find(goals, kind, &Goal::kind) == goals.end())
            kinds.push_back(kind);
    return kinds;
}

int ChooseRandomType(const std::vector<Goal>& goals, int kindCount)
{
    return PickOne(KindsWithoutGoal(goals, kindCount));
}

std::vector<int> SelectRandTypeList(int count, const std::vector<Goal>& goals, int kindCount)
{
    std::vector<int> kinds = KindsWithoutGoal(goals, kindCount);
    // The clamp covers both ends: a negative count gives no kinds, and one beyond the pool gives
    // all that are left.
    Shuffle(kinds).resize(std::clamp<int>(count, 0, kinds.size()));
    return kinds;
}

void SetIconNumber(int type, int count, std::vector<int>& dealt)
{
    dealt.insert(dealt.end(), std::max(count, 0), type);
}

std::vector<Goal> ChooseGoals(const LevelTemplate& level, int kindCount)
{
    const std::vector<int> kinds = ParseList(level.TargetTileList, "_");
    const std::vector<int> targets = ParseList(level.CountList, "_");
    const std::vector<int> amounts = ParseList(level.CountCreateList, "_");

    std::vector<Goal> goals;
    // The three lists run in parallel. When either of the other two is shorter than the list of
    // kinds, `at` throws.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        goals.push_back({kinds[i], targets.at(i), amounts.at(i)});
    // Each drawn kind is stored before the next draw, so drawn goals differ from one another and
    // from the fixed ones. With kinds 1 to 4 and the goals "0_3", the first is drawn from 1, 2 and
    // 4.
    for (Goal& goal : goals)
        if (goal.kind == kNoKind)
            goal.kind = ChooseRandomType(goals, kindCount);
    return goals;
}

// The goals' amounts first, then triples of the level's other kinds.
std::vector<int> KindsForGoals(const LevelTemplate& level, const std::vector<Goal>& goals, int tileCount, int kindCount)
{
    const int otherKinds = level.LevelTileNumber - static_cast<int>(goals.size());
    if (otherKinds < 0)
        engine::LogError("配置错误LevelTileNumber数量需要不小于种类数量值");

    std::vector<int> dealt;
    for (const Goal& goal : goals)
        SetIconNumber(goal.kind, goal.dealt, dealt);
    const std::vector<int> pool = SelectRandTypeList(otherKinds, goals, kindCount);
    // Kinds may repeat from one triple to the next. With 20 tiles and 9 dealt to goals, this stops
    // at 18. An empty pool adds triples of kNoKind, so the loop still ends.
    while (std::ssize(dealt) + kTriple <= tileCount)
        SetIconNumber(PickOne(pool), kTriple, dealt);
    return dealt;
}

// Indices of the places: top layer first, then shuffled.
std::vector<int> DealingOrder(std::span<const TilePlace> places)
{
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](int index) { return places[index].layer; });
    return Shuffle(order);
}

} // namespace

Deal DealKinds(const LevelTemplate& level, std::span<const TilePlace> places, std::vector<int>& tileTypeList)
{
    const int tileCount = static_cast<int>(places.size());
    const int kindCount = static_cast<int>(tileTypeList.size());
    const std::vector<int> order = DealingOrder(places);
    Shuffle(tileTypeList);

    Deal deal;
    std::vector<int> dealt;
    if (level.TaskType == EnumTaskType::EliminateTypeAndCount)
    {
        deal.goals = ChooseGoals(level, kindCount);
        dealt = KindsForGoals(level, deal.goals, tileCount, kindCount);
    }
    else if (level.TaskType == EnumTaskType::EliminateCount)
        dealt = RunsOfThree(tileCount, std::span(tileTypeList).first(std::clamp(level.LevelTileNumber, 0, kindCount)));

    // Cuts off what exceeds the board and fills a shortfall with kNoKind, so that the loop below
    // can read an entry for every place.
    dealt.resize(tileCount, kNoKind);
    deal.kinds.resize(tileCount);
    for (int i = 0; i < tileCount; ++i)
        deal.kinds[order[i]] = dealt[i];
    return deal;
}

std::vector<int> RunsOfThree(int tileCount, std::span<const int> kinds)
{
    std::vector<int> dealt(tileCount, kNoKind);
    // Without the test for no kinds, the remainder would divide by zero. Given kinds 4 and 7,
    // eight tiles get 4 4 4 7 7 7 4 4.
    for (int i = 0; i < tileCount && !kinds.empty(); ++i)
        dealt[i] = kinds[i / kTriple % kinds.size()];
    return dealt;
}

std::vector<bool> ChooseFaceDown(std::string_view maskIcon, std::span<const TilePlace> places)
{
    std::vector<bool> faceDown(places.size());
    int layer = 0;
    // For "0,4", layer 1 stays open and four random tiles of layer 2 are turned. A count above the
    // layer's tiles turns them all, and layers beyond the list stay open.
    for (const int count : ParseList(maskIcon, ","))
    {
        ++layer;
        std::vector<int> candidates;
        for (int index = 0; index < std::ssize(places); ++index)
            if (places[index].layer == layer)
                candidates.push_back(index);
        Shuffle(candidates);
        for (int i = 0; i < count && i < std::ssize(candidates); ++i)
            faceDown[candidates[i]] = true;
    }
    return faceDown;
}

} // namespace larkspur::rules
