/*
 * Calls the board's dealing, exchange and slot bar rules directly and compares their answers with
 * small cases worked out by hand. Layouts come from TrialLevel and become places through PlacesOf,
 * on which the covering, dealing and face-down rules then work. A test that needs a deal gets it
 * from DealFor, which installs its level first, because DealKinds is given the row of level 1 and
 * not the TrialLevel itself.
 */
#include "board/rules/Dealing.h"
#include "board/rules/Exchange.h"
#include "board/rules/SlotBar.h"
#include "data/tables/LevelTemplate.h"
#include "harness/TrialLevel.h"
#include "support/GameTest.h"

#include <numeric>

namespace larkspur::rules
{
namespace
{

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RulesTest : public GameTest
{
protected:
    RulesTest() { Prepare(); }

    // Install has to come before the row of level 1 is looked up. The twelve kinds offered are
    // more than the levels here use, so the deal has to choose among them.
    static Deal DealFor(const TrialLevel& level)
    {
        level.Install();
        std::vector<int> kinds(12);
        std::iota(kinds.begin(), kinds.end(), 1);
        return DealKinds(*LevelTemplate::Tem(1), PlacesOf(level.layout), kinds);
    }

    static std::map<int, int> Tally(const Deal& deal)
    {
        std::map<int, int> tiles;
        for (const int kind : deal.kinds)
            ++tiles[kind];
        return tiles;
    }
};

TEST_F(RulesTest, PlacesSkipEmptyLayersAndStrayCells)
{
    VedezeVevaData layout = TrialLevel::Stack(3, 0);
    // A cell listed twice counts once and x = 4 lies outside the three by three grid, so two tiles
    // remain below. The empty layer takes no number, which makes the last tile's layer 2.
    layout.LayerInfoList = {{0, 0, 1, 1, {{0, 1, 1}, {0, 1, 1}, {0, 4, 1}, {0, 3, 3}}}, {}, {1, 0, 1, 1, {{0, 2, 2}}}};
    const std::vector<TilePlace> places = PlacesOf(layout);

    ASSERT_EQ(places.size(), 3u);
    // Ids run from left to right, starting at the row with the highest y, nine to a layer: (3, 3)
    // is 3, (1, 1) is 7, and (2, 2) one layer up is 9 + 5 = 14.
    EXPECT_THAT((std::vector{places[0].id, places[1].id, places[2].id}), ElementsAre(3, 7, 14));
    EXPECT_EQ(places[1].centre, engine::Vec2(-108, -108));
    EXPECT_EQ(places[2].layer, 2);
    // The layer's offset of 1 is half a cell, 54 units; the other 13 come from lying one layer up.
    EXPECT_EQ(places[2].centre, engine::Vec2(54 - 13, 13));
}

TEST_F(RulesTest, ATileIsCoveredFromUpToHalfACellAway)
{
    const TilePlace bottom{.layer = 1, .x = 3, .y = 3, .offset = {}};
    // Cells are written as 10 * x + y, so 23 is the cell to the left of the bottom tile.
    const auto coverers = [&](int layer, MYVector2 offset) {
        std::vector<int> cells;
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y)
                if (Covers({.layer = layer, .x = x, .y = y, .offset = offset}, bottom))
                    cells.push_back(10 * x + y);
        return cells;
    };
    EXPECT_THAT(coverers(2, {0, 0}), ElementsAre(33));
    // In half cells the bottom tile is at x = 6. Cell 2 with offset 1 is at 5 and cell 3 at 7,
    // both one half away.
    EXPECT_THAT(coverers(2, {1, 0}), ElementsAre(23, 33));
    EXPECT_THAT(coverers(5, {1, 1}), ElementsAre(22, 23, 32, 33));
    EXPECT_THAT(coverers(1, {1, 1}), ElementsAre());
}

TEST_F(RulesTest, ACountingLevelIsDealtInEvenRuns)
{
    std::vector<int> amounts;
    for (const auto& [kind, count] : Tally(DealFor({.layout = TrialLevel::Stack(3, 3), .kinds = 4})))
        amounts.push_back(count);
    // 27 tiles are nine triples: two for each of the four kinds, and one left over.
    EXPECT_THAT(amounts, UnorderedElementsAre(9, 6, 6, 6));
}

TEST_F(RulesTest, GoalKindsAreDealtExactlyAndTheRestInTriples)
{
    // Deals are random, so one round would prove little. The goal kind 0 is drawn by the deal,
    // which is why it is read back from deal.goals.
    for (int round = 0; round < 50; ++round)
    {
        const Deal deal = DealFor({.kinds = 5, .goalKinds = "0_3", .goalCounts = "9_6"});
        std::map<int, int> tiles = Tally(deal);
        ASSERT_EQ(deal.goals.size(), 2u);
        EXPECT_EQ(tiles[deal.goals[0].kind], 9);
        EXPECT_EQ(tiles[3], 6);
        EXPECT_LE(tiles.size(), 5u);
        for (const auto& [kind, count] : tiles)
            EXPECT_TRUE(kind != kNoKind && count % 3 == 0);
    }
}

TEST_F(RulesTest, FaceDownTilesAreCountedPerLayer)
{
    const std::vector<TilePlace> places = PlacesOf(TrialLevel::Stack(3, 3));
    // With nine tiles to a layer, 20 is cut to 9, and the fourth number has no layer to act on.
    const std::vector<bool> faceDown = ChooseFaceDown("0,4,20,5", places);
    std::vector<int> perLayer(3);
    for (std::size_t i = 0; i < places.size(); ++i)
        perLayer[places[i].layer - 1] += faceDown[i];
    EXPECT_THAT(perLayer, ElementsAre(0, 4, 9));
}

TEST_F(RulesTest, TheBarKeepsKindsTogetherAndFindsItsRightmostTriple)
{
    using Bar = std::vector<int>;
    EXPECT_EQ(InsertPosition(Bar{}, 1), 0);
    EXPECT_EQ(InsertPosition(Bar{1, 1, 2}, 1), 2);
    EXPECT_EQ(InsertPosition(Bar{1, 1, 2}, 3), 3);
    EXPECT_EQ(TriplePosition(Bar{1, 1, 2, 2}), kNoTriple);
    // The four 2s begin at index 3, and that start is the answer, not index 4.
    EXPECT_EQ(TriplePosition(Bar{1, 1, 1, 2, 2, 2, 2}), 3);
    EXPECT_TRUE(IsJammed(Bar{1, 1, 2, 2, 3, 3, 4}, 7));
    // The bar is as full as in the line above, but its three 1s are about to leave.
    EXPECT_FALSE(IsJammed(Bar{1, 1, 1, 2, 3, 4, 5}, 7));
}

TEST_F(RulesTest, AnExchangePairsAllPlacesButAnOddOne)
{
    for (const int count : {0, 1, 2, 7, 30})
    {
        const std::vector<int> partners = ExchangePartners(count);
        int unmoved = 0;
        for (int place = 0; place < count; ++place)
        {
            // Partners point at each other; a place left over is its own partner.
            EXPECT_EQ(partners[partners[place]], place);
            unmoved += partners[place] == place;
        }
        EXPECT_EQ(unmoved, count % 2);
    }
}

} // namespace
} // namespace larkspur::rules
