/*
 * Plays levels through the same buttons that a player taps and checks what each tool does to the
 * bar, the board and its own stock. A test starts with Play, acts through Tap and TapKinds, and
 * lets time pass with Wait, since tiles, ads and offers take time to arrive. Many expectations
 * depend on that timing: a second tap without a wait in between meets a tool that is still at
 * work.
 */
#include "board/BoardTest.h"

#include "board/BoardTool.h"
#include "board/RvBalloon.h"
#include "core/GameManager.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;

class ToolsTest : public BoardTest
{
protected:
    // Add takes a change and not a total, so the present stock is subtracted.
    static void SetStock(const BoardTool& tool, int stock) { tool.Add(stock - tool.Stock()); }
    bool IsOffering() const { return IsShown("UIBuyTool") || IsShown("UIGetTool"); }
};

TEST_F(ToolsTest, UndoTakesBackTheNewestTileStillInTheBar)
{
    Play();
    // An undo with nothing in the bar must leave the stock at 3.
    Tap("Undo");
    EXPECT_EQ(kUndoTool.Stock(), 3);

    // The 3s leave as a triple, so the newest tile still in the bar is the second 1. Taking it
    // back leaves 1 and 2.
    TapKinds({1, 2, 1, 3, 3, 3});
    Wait(1);
    // Empties the event list, so that what is counted below comes from the undo alone.
    Sdk().TakeEvents();
    Tap("Undo");
    // Comes while the first undo is still running and must neither cost stock nor send an event.
    Tap("Undo");
    Wait(1.1);
    EXPECT_THAT(BarKinds(), ElementsAre(1, 2));
    EXPECT_EQ(TextOf("UndoNumber"), "2");
    ExpectAtRest();
    const auto events = Sdk().TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "qx_lev_tooluse");
    EXPECT_EQ(events[0].Param("tooltype"), "undo");
}

TEST_F(ToolsTest, ATileCanBeTakenAgainOnItsWayBack)
{
    Play();
    TapKinds({1});
    Wait(0.2);
    const Handle<ItemIconView> tile = Board().EliminateList.front();
    Tap("Undo");
    Step(4);
    // Makes sure that the tile is still on its way back; otherwise the click would test an
    // ordinary tap.
    ASSERT_FALSE(Board().CanResetMap);
    Click(tile->Object());
    Wait(1.1);
    EXPECT_THAT(BarKinds(), ElementsAre(1));
    ExpectAtRest();
}

TEST_F(ToolsTest, RemapMovesEveryTileOnce)
{
    // Four layers of nine are 36 tiles, an even number, so no tile is left without a partner to
    // change places with.
    Play({.layout = TrialLevel::Stack(3, 4)});
    std::map<int, Handle<GameObject>> cells;
    for (const Handle<ItemIconView>& tile : Board().BoardTiles())
        cells[tile->Data.Id] = tile->OriginParent;

    Tap("RemapVedezeVeva");
    Tap("RemapVedezeVeva");
    Wait(0.5);
    EXPECT_EQ(kRemapTool.Stock(), 2);
    for (const Handle<ItemIconView>& tile : Board().BoardTiles())
        EXPECT_NE(tile->OriginParent, cells.at(tile->Data.Id));
    ExpectAtRest();
}

TEST_F(ToolsTest, ATipCompletesTheFirstKindEvenPastTheLimit)
{
    Play();
    // Six kinds wait in seven places. The tip adds two more 1s, which makes eight tiles for a
    // moment, and the level must not count that as lost.
    TapKinds({1, 2, 3, 4, 5, 6});
    Tap("Tips");
    Wait(1.1);
    EXPECT_THAT(BarKinds(), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_FALSE(Board().IsGameOver);
    EXPECT_EQ(kTipsTool.Stock(), 2);
    ExpectAtRest();
}

TEST_F(ToolsTest, ATipThatCannotHelpCostsNothing)
{
    // The board holds six 1s, two 2s and a single 3, so the kinds can run short while the test
    // plays.
    Play({.goalKinds = "1_2_3", .goalCounts = "6_2_1"});
    TapKinds({1, 1, 1, 1});
    Tap("Tips"); // four of the first kind are waiting
    Wait(1.1);
    // With the 1 left over from the four above these two make a triple, and only the 2 stays.
    TapKinds({1, 1, 2});
    Wait(1);
    Tap("Tips"); // the board has one more of that kind, not two
    EXPECT_THAT(BarKinds(), ElementsAre(2));
    EXPECT_EQ(kTipsTool.Stock(), 3);
    EXPECT_EQ(Board().AddTileNumberTemp, 0);
}

TEST_F(ToolsTest, TheLastOfAToolIsFollowedByItsOfferUnlessTheLevelEnds)
{
    for (const bool loses : {false, true})
    {
        Play();
        SetStock(kUndoTool, 1);
        // The undo brings six tiles down to five; 7 and 8 then fill the seventh place without a
        // triple, which loses the level.
        TapKinds({1, 2, 3, 4, 5, 6});
        Tap("Undo");
        if (loses)
            TapKinds({7, 8});
        // The offer is due between 0.8 and 1.1 seconds after the taps.
        Wait(0.8);
        EXPECT_FALSE(IsOffering());
        Wait(0.3);
        EXPECT_EQ(IsOffering(), !loses);
    }
}

TEST_F(ToolsTest, OnlyAWatchedAdOpensTheEighthPlace)
{
    Play();
    Sdk().ads = ScriptedSdk::AdOutcome::Skip;
    Tap("AddButton");
    Wait(2);
    ASSERT_TRUE(IsTappable("AddButton"));

    Sdk().ads = ScriptedSdk::AdOutcome::Reward;
    Tap("AddButton");
    Wait(1);
    EXPECT_FALSE(IsShown("AddButton"));
    // Seven different kinds would end a level with seven places, so going on proves that the
    // eighth is open.
    TapKinds({1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(Board().IsGameOver);
    TapKinds({8});
    EXPECT_TRUE(Board().IsGameOver);
}

TEST_F(ToolsTest, TheBalloonGivesOneOfTheScarcestToolEvenAsItLeaves)
{
    // It lasts; it goes while its spark flies; it goes while the ad shows.
    for (const float lifeLeft : {10.0f, 0.75f, 0.2f})
    {
        SCOPED_TRACE(lifeLeft);
        Play();
        // The other tools keep a larger stock, which makes this one the scarcest and the gift
        // predictable.
        SetStock(kRemapTool, 1);
        ASSERT_TRUE(WaitUntil([&] { return IsShown("RvBalloon"); }, 60));
        Wait(2);
        // Overwrites the time that the balloon has left, once it has floated for two seconds.
        Get("RvBalloon").Get<RvBalloon>().LifeTime = lifeLeft;
        Tap("Balloon");
        Wait(2);
        EXPECT_EQ(kRemapTool.Stock(), 2);
        EXPECT_EQ(TextOf("ExchangeNumber"), "2");
        EXPECT_FALSE(IsShown("RvBalloon") || IsShown("Spark"));
    }
}

TEST_F(ToolsTest, BalloonsComeAtTheirIntervalUntilTheLevelEnds)
{
    Play();
    const float interval = Hub().Parameters().BallonTime;
    const auto floats = [this] { return IsShown("RvBalloon"); };
    ASSERT_TRUE(WaitUntil(floats, interval));
    EXPECT_NEAR(Board().GameTimeDuration, interval, 0.05); // counted from the scene's start
    const double first = Time::Scaled();
    ASSERT_TRUE(WaitUntil([&] { return !floats(); }, 25));
    EXPECT_NEAR(Time::Scaled() - first, 20, 0.05);
    ASSERT_TRUE(WaitUntil(floats, interval + 1));
    // The balloon floats for 20 seconds, and the next interval starts when it has gone, not when
    // it came.
    EXPECT_NEAR(Time::Scaled() - first, interval + 20, 0.05);

    TapKinds({1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(Board().IsGameOver);
    ASSERT_TRUE(WaitUntil([&] { return !floats(); }, 25)); // the one that floats stays its time
    // The wait is two whole rounds of interval and 20 seconds of floating, so a balloon still
    // scheduled would show.
    EXPECT_FALSE(WaitUntil(floats, 2 * interval + 40));
}

TEST_F(ToolsTest, TheBoomBlocksTheBoardWhileItPlaysAFreeTip)
{
    Play({.goalKinds = "1", .goalCounts = "6", .isSpecial = true, .boomOfferSeconds = 30});
    Sdk().ads = ScriptedSdk::AdOutcome::Skip;
    Tap("ButtonBoom");
    Wait(2);
    ASSERT_TRUE(IsTappable("ButtonBoom"));

    const int tiles = Board().GetTotalRemain();
    Sdk().ads = ScriptedSdk::AdOutcome::Reward;
    Tap("ButtonBoom");
    Wait(2);
    // After two seconds the boom is still playing and holds the board; one second later the
    // buttons answer again.
    EXPECT_FALSE(IsTappable("Tips"));
    Wait(1);
    EXPECT_TRUE(IsTappable("Tips"));
    EXPECT_EQ(Board().GetTotalRemain(), tiles - 3);
    // The triple has left the board, yet the stock of tips is untouched, because the boom's tip is
    // free.
    EXPECT_EQ(kTipsTool.Stock(), 3);
    // Waits longer than the 30 seconds set for the offer above, so that a second offer would be
    // seen.
    EXPECT_FALSE(WaitUntil([&] { return IsShown("UIGetBoom"); }, 40));
}

} // namespace
} // namespace larkspur
