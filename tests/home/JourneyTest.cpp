// The player's road, by taps alone.
#include "board/GameScene.h"
#include "core/scenes/LoadingScene.h"
#include "data/tables/StoryTemplate.h"
#include "home/HomeTest.h"

namespace larkspur
{
namespace
{

using enum EnumGuidePoint;

// Adds the two things a whole journey needs beyond the home steps: obeying the tutorial hand and
// winning a level on the board.
class JourneyTest : public HomeTest
{
protected:
    // The hand shows, on the one button that can be tapped; taps there.
    void FollowHand(std::string_view hand, std::string_view button)
    {
        SCOPED_TRACE(hand);
        ASSERT_TRUE(WaitUntil([&] { return IsShown(hand); }, 20));
        // Lets the hand and the mask come to rest, since both the list of tappable objects and the
        // position of the tap are read once.
        Wait(1.5);
        std::vector<std::string> tappable;
        for (const ObjectView& view : Tree())
            if (view.tappable)
                tappable.push_back(view.name);
        // The mask has to block everything else: one more tappable object, or a different one,
        // fails here.
        ASSERT_THAT(tappable, testing::ElementsAre(button));
        // Taps where the hand points rather than on the button itself, so a hand that is out of
        // place is noticed by the steps that follow.
        TapAt(ScreenRect(Get(hand)).Center());
        // After the tap either a new scene is loading or the mask is gone.
        EXPECT_TRUE(LoadingScene::Loading() || !IsShown("GuideMaskPoint"));
    }

    // Takes free tiles, those first of which the bar holds the most.
    void WinLevel()
    {
        ASSERT_TRUE(WaitForScene(kBoardScene));
        GameScene& board = *GameScene::Instance();
        ASSERT_TRUE(WaitUntil([&] { return board.IsGameStart; }));
        // Counts the tiles of this type already in the bar. Preferring the highest count completes
        // sets early: with two of one type and one of another in the bar, a free tile of the first
        // type is taken.
        const auto inBar = [&](const Handle<ItemIconView>& tile) {
            return std::ranges::count(board.EliminateList, tile->Type, [](const auto& other) { return other->Type; });
        };
        // At most 200 turns of 0.6 seconds, about two minutes. The loop also ends on a lost game,
        // so the caller has to check for the win panel.
        for (int turn = 0; turn < 200 && !board.IsGameOver; ++turn)
        {
            Wait(0.6);
            GameScene::TileList free = board.BoardTiles();
            // Tiles that a tap cannot reach are dropped. If none is left, the tile guide may be
            // covering the board, and it is closed instead.
            std::erase_if(free, [&](const Handle<ItemIconView>& tile) { return !IsTappable(tile->Object()); });
            if (!free.empty())
                Tap((*std::ranges::max_element(free, {}, inBar))->Object());
            else if (IsTappable("UITilesGuide/ButtonClose"))
                Tap("UITilesGuide/ButtonClose");
        }
    }
};

TEST_F(JourneyTest, ANewPlayerIsLedThroughTheFirstTaskTheFirstLevelAndTheSecondTask)
{
    Launch();
    WaitForHome();
    EXPECT_TRUE(Shows("house_storm"));
    PlayOn();
    EXPECT_EQ(Player().GetStory(), "Player0101,1");

    FollowHand("Point1", "TaskButton");
    FollowHand("Point2", "Button_Task");
    Wait(3);
    PlayOn();
    // A guide counts as finished only after its task has played to the end, which is why PlayOn
    // comes before the check.
    EXPECT_TRUE(Player().HasFinishGuide(Guide_MainTask));
    EXPECT_EQ(TextOf("MoneyNumber"), "0");

    FollowHand("Point3", "GameButton");
    FollowHand("Point4", "ButtonPlay");
    WinLevel();
    TapWhenReady("UIWin/ButtonClose");
    FollowHand("Point1", "ButtonReturn");
    WaitForHome();
    EXPECT_TRUE(Player().HasFinishGuide(Guide_PlayGame));
    EXPECT_EQ(TextOf("LevelText"), "2");

    FollowHand("Point1", "TaskButton");
    FollowHand("Point2", "Button_Task");
    Wait(3);
    PlayOn();
    EXPECT_TRUE(Player().HasFinishGuide(Guide_SecondTask));

    // The restart shows that the bed, the removed boxes and the finished guides come from the
    // save, and that no guide starts again.
    RestartHome();
    EXPECT_TRUE(Shows("bedroom_bed_patchwork"));
    EXPECT_FALSE(Shows("bedroom_boxes"));
    EXPECT_FALSE(IsShown("GuideMaskPoint"));
    EXPECT_TRUE(IsTappable("TaskButton") && IsTappable("GameButton") && IsTappable("DecorateButton"));
}

TEST_F(JourneyTest, EveryChapterLeadsIntoTheNext)
{
    // Marked as already rated, so that the rating panel does not come up in the middle of the
    // road.
    ArriveBefore("0101001", {.saved = {{"Rate", 1}}});
    for (const StoryTemplate* story : StoryTemplate::Lis())
    {
        for (const TaskTemplate* task : story->TaskGroupList)
        {
            // Tasks of this type are not bought on the board, so there is no row to tap for them.
            if (task->TaskType == EnumTaskType::Continue)
                continue;
            // After a chapter's last task, the PlayOn of the previous round must also have played
            // the next chapter's opening; otherwise the story would not yet be at ",1".
            ASSERT_EQ(Player().GetStory(), story->key + ",1");
            // A fatal assertion leaves only the helper it fails in; the wrapper stops the test
            // here too, instead of letting it go on with a task that never started.
            ASSERT_NO_FATAL_FAILURE(StartTask(task->key));
            ASSERT_NO_FATAL_FAILURE(PlayOn()) << task->key;
            ASSERT_TRUE(IsFinished(task->key)) << task->key;
            EXPECT_TRUE(Shows("body_head")) << task->key;
            Wait(1);
            EXPECT_EQ(TextOf("MoneyNumber"), std::to_string(Player().GetGoldNumber())) << task->key;
        }
    }
    RestartHome();
    EXPECT_TRUE(Shows("c3_dress_1"));
    EXPECT_EQ(Player().GetCurrentRoomKey(), "Room03001");
}

} // namespace
} // namespace larkspur
