// What the board relies on in the level rows and their layouts. Nothing at run time checks that a deal can be cleared,
// so these rules are what keeps every tile able to leave the board.
#include "board/rules/Dealing.h"
#include "board/rules/SlotBar.h"
#include "content/Content.h"
#include "data/VedezeVevaData.h"
#include "level_report/Measuring.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace larkspur
{
namespace
{

using rules::kTriple;

constexpr int kTutorialLevels = 20; // no face-down tile up to here
// The largest share of a level's tiles that may lie face down.
constexpr double kMostFaceDown = 0.15;
// Level 10, 20 and so on are special, and no others.
constexpr int kSpecialEvery = 10;
// How far a band's average win rate may stray from the curve, the lowest that any level may have, and what the first
// levels must give even a player who taps at random.
constexpr double kLeeway = 10;
constexpr double kFewestWins = 40;
constexpr int kFoolproofLevels = 3;
constexpr double kFoolproofWins = 99;

// The rectangle of "Board" in the board scene, in which every layout keeps, measured from its middle.
constexpr engine::Vec2 kBoardHalf{410, 400};
// How far a tile and its side reach from the middle of its cell; its shadow may fall outside.
constexpr float kTileLeft = 54, kTileRight = 54, kTileTop = 54, kTileBottom = 66;

// What the rules need of a layout: its tiles, the number of its numbered layers, and the scale
// that fits it to the board.
struct Layout
{
    std::vector<rules::TilePlace> places;
    int layers = 0;
    float scale = 1;
};

// Loads a layout once and keeps it for later calls, since the rows come round again for each
// edition. A layout that fails to load is remembered as empty and gives null each time. The
// pointers stay valid because a map does not move its entries when it grows.
const Layout* LayoutOf(const LevelTemplate& level)
{
    static std::map<std::string, std::optional<Layout>> loaded;
    auto [entry, isNew] = loaded.try_emplace(level.LevelName);
    if (isNew)
        if (const std::optional<VedezeVevaData> data = VedezeVevaData::Load(level.LevelName))
            entry->second = Layout{rules::PlacesOf(*data), static_cast<int>(rules::NumberedLayers(*data).size()),
                                   rules::FitScale(*data)};
    // The outer check asks whether the load succeeded, and only then is the address of the kept
    // layout taken.
    return entry->second ? &*entry->second : nullptr;
}

int TileTypeCount()
{
    return OrlaineTemplate::Lis().at(0)->TileTypeCount;
}

// Zero is refused although it divides by three, because a goal or a board of no tiles makes no
// sense: 6 passes, 0 and 7 do not.
bool InThrees(int count)
{
    return count > 0 && count % kTriple == 0;
}

} // namespace

// Measures the rectangle that the tiles of each layout cover on screen, and compares the layouts
// with one another so that no two levels show the same arrangement under different names.
TEST_F(Content, LayoutsAreWholeAndKeepToTheBoard)
{
    // Lives outside the row check, so figures are compared across all rows and editions. The value
    // is the first layout name that had the figure.
    std::map<std::vector<std::tuple<int, int, int>>, std::string> figures;
    ForEachRow([&](const LevelTemplate& level) {
        const Layout* layout = LayoutOf(level);
        if (!layout)
            return; // its own rule
        Require(layout->layers >= 1 && layout->layers <= rules::kMaxLayers, "has one to seven layers with tiles");

        std::vector<std::tuple<int, int, int>> figure;
        // The extremes are the wrong way round at first, so that the first tile sets all four
        // sides.
        engine::Vec2 low{std::numeric_limits<float>::max()};
        engine::Vec2 high{std::numeric_limits<float>::lowest()};
        // Special levels move their tiles up or down, and the shift counts before the scale is
        // applied.
        const float shift = level.IsSpecialLevel ? static_cast<float>(level.SpecialLvMoveYOffset) : 0;
        for (const rules::TilePlace& place : layout->places)
        {
            const MYVector2 at = rules::HalfCells(place.x, place.y, place.offset);
            figure.emplace_back(place.layer, at.X, at.Y);
            const engine::Vec2 centre = place.centre + engine::Vec2(0, shift);
            // Tiles shrink with the layout, so their reach is scaled along with the centre. A tile
            // centred at x = 378 ends at 432, beyond the 410 of the board, but at a scale of 0.9
            // it ends at 388.8 and fits.
            const engine::Vec2 from = (centre - engine::Vec2(kTileLeft, kTileBottom)) * layout->scale;
            const engine::Vec2 to = (centre + engine::Vec2(kTileRight, kTileTop)) * layout->scale;
            low = {std::min(low.x, from.x), std::min(low.y, from.y)};
            high = {std::max(high.x, to.x), std::max(high.y, to.y)};
        }
        Require(high.x <= kBoardHalf.x && high.y <= kBoardHalf.y && low.x >= -kBoardHalf.x && low.y >= -kBoardHalf.y,
                fmt::format("keeps within the board's {} by {} units, not from ({}, {}) to ({}, {})", 2 * kBoardHalf.x,
                            2 * kBoardHalf.y, low.x, low.y, high.x, high.y));

        // Layouts may list the same tiles in another order; sorting makes them equal. Positions
        // are compared as they are, so a figure moved by one cell counts as a new one.
        std::ranges::sort(figure);
        const auto [same, isNew] = figures.try_emplace(figure, level.LevelName);
        // The same name may return, from another level or another edition, without breaking the
        // rule.
        Require(isNew || same->second == level.LevelName, "has a figure of its own, not that of " + same->second);
    });
}

// Works out from the level row how many tiles each part of the deal gets. Tiles leave only in
// threes, so a kind dealt in any other number would leave one or two that can never go.
TEST_F(Content, EveryDealLeavesOnlyTriples)
{
    ForEachRow([&](const LevelTemplate& level) {
        const Layout* layout = LayoutOf(level);
        if (!layout)
            return;
        const int tiles = static_cast<int>(layout->places.size());
        Require(level.LevelTileNumber >= 1 && level.LevelTileNumber <= TileTypeCount(),
                fmt::format("deals 1 to {} kinds", TileTypeCount()));

        // A level that counts triples names no goal kinds, so its whole board has to divide by
        // three and the rules for goals below do not apply.
        if (level.TaskType == EnumTaskType::EliminateCount)
        {
            Require(InThrees(tiles), fmt::format("has its {} tiles in threes", tiles));
            // A target above the number of tiles could not be reached even by clearing the board.
            Require(InThrees(level.MatchCount) && level.MatchCount <= tiles,
                    "asks for a multiple of three tiles that the board holds");
            Require(level.TargetTileList.empty() && level.CountList.empty() && level.CountCreateList.empty(),
                    "has no goal kinds where it counts triples");
            return;
        }
        if (!Require(level.TaskType == EnumTaskType::EliminateTypeAndCount, "counts triples or collects kinds"))
            return;

        const std::vector<float> kinds = RequireNumbers("TargetTileList", level.TargetTileList, 1, 4, "_");
        // The lists run side by side: the entry at each index belongs to the goal kind at that
        // index, so all three need the same length.
        const std::vector<float> targets =
            RequireNumbers("CountList", level.CountList, kinds.size(), kinds.size(), "_");
        const std::vector<float> dealt =
            RequireNumbers("CountCreateList", level.CountCreateList, kinds.size(), kinds.size(), "_");
        const int goals = static_cast<int>(kinds.size());
        Require(level.LevelTileNumber >= goals, "deals at least its goal kinds");

        std::set<int> named;
        for (int goal = 0; goal < goals && goal < std::ssize(targets) && goal < std::ssize(dealt); ++goal)
        {
            const int kind = static_cast<int>(kinds[goal]);
            // A drawn goal may appear several times, but a named one may not: "0_0_3" passes and
            // "3_0_3" fails. The range is tested before the insertion, so only valid kinds are
            // remembered.
            Require(kind == rules::kNoKind || (kind >= 1 && kind <= TileTypeCount() && named.insert(kind).second),
                    "names each goal kind once, or draws it");
            Require(InThrees(static_cast<int>(dealt[goal])), "deals each goal kind in threes");
            // Dealing 9 and asking for 6 is fine; asking for 12 is not.
            Require(InThrees(static_cast<int>(targets[goal])) && targets[goal] <= dealt[goal],
                    "asks for a multiple of three of what it deals of each goal kind");
        }
        // A level of 45 tiles with goals dealt as "9_6" leaves 30 for the rest. The sign has to be
        // tested too, since -3 also divides by three without remainder.
        const int rest = tiles - static_cast<int>(std::accumulate(dealt.begin(), dealt.end(), 0.0f));
        Require(rest >= 0 && rest % kTriple == 0,
                fmt::format("leaves a multiple of three of its {} tiles to the other kinds, not {}", tiles, rest));
        // With as many kinds as goals there would be nothing to fill the remaining places with.
        Require(rest == 0 || level.LevelTileNumber > goals, "has other kinds for the tiles that the goals leave");
    });
}

// Adds up the tiles that really turn, layer by layer, and holds the sum against the size of the
// board.
TEST_F(Content, FaceDownTilesComeLateAndAreFew)
{
    ForEachRow([&](const LevelTemplate& level) {
        const Layout* layout = LayoutOf(level);
        if (!layout || level.MaskIcon.empty())
            return;
        Require(LevelId(level) > kTutorialLevels, fmt::format("has no face-down tile up to level {}", kTutorialLevels));
        const std::vector<float> counts = RequireNumbers("MaskIcon", level.MaskIcon, 1, layout->layers);
        int faceDown = 0;
        // Layers count from 1 and the list from 0. The list may be shorter than the layout; layers
        // beyond its end turn nothing.
        for (int layer = 1; layer <= std::ssize(counts); ++layer)
        {
            Require(counts[layer - 1] >= 0, "turns no negative number of tiles");
            const auto onLayer = std::ranges::count(layout->places, layer, &rules::TilePlace::layer);
            // A layer cannot turn more tiles than it has, so 20 on a layer of nine counts as nine.
            // Without the cap a generous number would break the share below for no reason.
            faceDown += std::min(static_cast<int>(counts[layer - 1]), static_cast<int>(onLayer));
        }
        // On a board of 60 tiles nine may be face down.
        Require(faceDown <= kMostFaceDown * std::ssize(layout->places),
                fmt::format("turns at most {:.0f} % of its tiles face down, not {}", 100 * kMostFaceDown, faceDown));
    });
}

// Reads the states of a special level, which are separated by bars and have four fields each, with
// the progress first and the period last.
TEST_F(Content, SpecialLevelsHaveGoalsAndMoodsFromStartToEnd)
{
    ForEachRow([&](const LevelTemplate& level) {
        if (!level.IsSpecialLevel)
            return;
        Require(level.TaskType == EnumTaskType::EliminateTypeAndCount && !level.TargetTileList.empty(),
                "collects kinds, which move the character");
        std::vector<float> progress;
        for (const std::string& state : engine::Split(level.SpecialLvHitEffectInfo, "|"))
        {
            const std::vector<std::string> fields = engine::Split(state, ",");
            if (fields.size() != 4)
                continue; // its own rule
            // front() always finds a value, because RequireNumbers returns exactly one here, a
            // zero if the field is broken.
            progress.push_back(RequireNumbers("a state's progress", fields[0], 1, 1).front());
            Require(RequireNumbers("a state's period", fields[3], 1, 1).front() > 0, "repeats each line");
        }
        // The search looks for two neighbours that do not rise, so 0, 50, 100 passes and 0, 50,
        // 50, 100 fails. The test for an empty list has to come first, as front and back need an
        // element.
        Require(!progress.empty() && progress.front() == 0 && progress.back() == 100 &&
                    std::ranges::adjacent_find(progress, std::greater_equal{}) == progress.end(),
                "has states that rise from 0 to 100 percent");
    });
}

TEST_F(Content, RewardsAreGoldAndCrystals)
{
    ForEachRow([&](const LevelTemplate& level) {
        for (const std::string& entry : engine::Split(level.Reward, ","))
        {
            const std::vector<float> pair = RequireNumbers("Reward", entry, 2, 2, "_");
            Require(pair[0] >= 1 && pair[1] > 0, "pays a kind and an amount");
        }
    });
}

// Follows the levels from the first until one comes round again. It reads the default edition, not
// each one.
TEST_F(Content, PlayGoesThroughEveryLevelAndNeverRunsOut)
{
    std::set<const LevelTemplate*> seen;
    const LevelTemplate* level = LevelTemplate::Tem(1);
    // Ends either at a level already seen, which is where play goes round, or at null when no
    // level follows.
    while (level && seen.insert(level).second)
        level = NextLevel(*level);
    ASSERT_TRUE(level) << "The levels run out";
    EXPECT_EQ(seen.size(), LevelTemplate::Dic().size()) << "Some levels are never reached from the first";
    const int loop = LevelId(*level);
    EXPECT_GT(loop, kTutorialLevels) << "Play goes back to the first levels";
    // A loop that starts at the highest level would repeat that single level forever.
    EXPECT_LT(loop,
              std::ranges::max(seen | std::views::transform([](const LevelTemplate* row) { return LevelId(*row); })))
        << "Play goes round one level";
}

// Gathers what the levels of the default edition use and then asks whether something that the game
// offers is never shown.
TEST_F(Content, LevelsUseEveryTileSetGoalFaceDownTileAndCharacter)
{
    std::set<EnumTileType> sets;
    std::set<EnumTaskType> goals;
    std::set<std::string> characters;
    bool drawsGoal = false;
    bool turnsTiles = false;
    for (const LevelTemplate* level : LevelTemplate::Lis())
    {
        sets.insert(level->LevelType);
        goals.insert(level->TaskType);
        // A 0 in the list is a goal kind that the deal draws.
        drawsGoal |= std::ranges::count(engine::Split(level->TargetTileList, "_"), "0") > 0;
        turnsTiles |= !level->MaskIcon.empty();
        // Checked in both directions: a tenth level that is not special fails as well as a special
        // one out of turn.
        EXPECT_EQ(level->IsSpecialLevel, LevelId(*level) % kSpecialEvery == 0) << "Level " << level->key;
        if (level->IsSpecialLevel)
            characters.insert(level->SpinePath);
    }
    // The set holds different values only, so reaching Quantity means that no tile set is left
    // out.
    EXPECT_EQ(sets.size(), static_cast<std::size_t>(EnumTileType::Quantity));
    EXPECT_EQ(goals, (std::set{EnumTaskType::EliminateCount, EnumTaskType::EliminateTypeAndCount}));
    EXPECT_TRUE(drawsGoal && turnsTiles);
    EXPECT_GE(characters.size(), 3u);
}

// Deals are random and nothing checks that they can be cleared, so every level is played many times by the bot.
TEST_F(Content, LevelsFollowTheDifficultyCurve)
{
    // With 400 deals a single one weighs a quarter of a percent, so 99 percent allows four losses.
    // The seed is fixed rather than drawn anew for each run.
    const bot::Trial trial{.deals = 400, .seed = 1, .threads = 4};
    std::map<int, double> rates;
    for (const LevelTemplate* level : LevelTemplate::Lis())
    {
        const int id = LevelId(*level);
        // Takes the first band that ends at or after the level, which relies on the bands standing
        // in rising order.
        const auto band = std::ranges::find_if(bot::kCurve, [&](const bot::Band& b) { return id <= b.last; });
        ASSERT_NE(band, bot::kCurve.end()) << "Level " << id << " lies beyond the curve";
        const bot::Measure measure = bot::MeasureLevel(*level, trial);
        SCOPED_TRACE(fmt::format("Level {}", id));
        EXPECT_TRUE(measure.tiles >= band->fewestTiles && measure.tiles <= band->mostTiles) << measure.tiles;
        EXPECT_EQ(measure.layers, band->layers);
        EXPECT_TRUE(level->LevelTileNumber >= band->fewestKinds && level->LevelTileNumber <= band->mostKinds);
        // Holds for each level by itself; the curve further down only judges averages, in which
        // one very hard level could disappear.
        EXPECT_GE(measure.carefulWins, kFewestWins);
        if (id <= kFoolproofLevels)
        {
            EXPECT_GE(measure.carelessWins, kFoolproofWins);
        }
        rates[id] = measure.carefulWins;
    }

    // Hard levels have a target of their own, so each band is averaged twice, once without them
    // and once with them alone.
    for (const bot::Band& band : bot::kCurve)
        for (const bool hard : {false, true})
        {
            double sum = 0;
            int count = 0;
            // Runs from the band's first to its last level, both included. The map is ordered by
            // id, which makes this range possible.
            for (auto rate = rates.lower_bound(band.first); rate != rates.upper_bound(band.last); ++rate)
                if (bot::IsHard(rate->first) == hard)
                {
                    sum += rate->second;
                    ++count;
                }
            // A band without such levels averages 0 and fails, unless its target is itself within
            // the leeway of 0.
            EXPECT_NEAR(sum / std::max(count, 1), hard ? band.hardWins : band.wins, kLeeway)
                << "Levels " << band.first << " to " << band.last << (hard ? ", every fifth" : "");
        }
    for (const auto& [id, rate] : rates)
        if (bot::IsHard(id) && rates.contains(id + 1))
        {
            const double next = rates[id + 1];
            // Relief must follow a hard level. At 100 the next one cannot be any easier, so a tie
            // is allowed there.
            EXPECT_TRUE(next > rate || next == 100) << "Level " << id + 1 << " is no easier than level " << id;
        }
}

} // namespace larkspur
