/*
 * Drives the task board in the home: starting and paying for tasks, ticking off finished ones, the
 * tutorial's lifted row and the gifts for points. Each test arranges the player before the home
 * loads, opens the board and reads its rows, the prices and the player's purse. A finished task is
 * not ticked off at once; Hub().CurrentShowTaskId names it, and the next board that opens plays it
 * out and blocks its buttons meanwhile. Waits are therefore measured from the opening of a board.
 */
#include "data/tables/OrlaineTemplate.h"
#include "data/tables/StoryTemplate.h"
#include "engine/storage/Store.h"
#include "home_content/StoryTest.h"
#include "home_content/UITaskBoard.h"
#include "home_content/UITaskReward.h"
#include "level_panels/UIGame.h"

#include <glm/geometric.hpp>

namespace larkspur
{

using testing::ElementsAre;

class TaskBoard : public StoryTest
{
protected:
    // From the opening until the close button works again.
    static constexpr double kTickOff = 4.2;

    static UITaskBoard& Board() { return *UITaskBoard::Instance(); }

    // Records the current chapter's first tasks, and leaves no points to be paid out.
    static void FinishTasks(int count)
    {
        const StoryTemplate& story = *Player().GetStoryTemplate();
        // Takes the first task of each of the first `count` entries, so `count` must not exceed
        // the size of the chapter's list.
        for (int i = 0; i < count; ++i)
            Player().SetFinishTask(story.key, story.TaskGroupList[i]->key, "");
        // Recording tasks may earn points, so this comes after the loop and brings the score to
        // zero.
        Player().AddTaskScore(-Player().GetTaskScore());
    }

    static void SetGold(int gold)
    {
        // Spends whatever is there first, so the purse ends at exactly `gold`.
        Player().CostGold(Player().GetGoldNumber(), "test");
        Player().AddGold(gold, "test", false);
    }

    // The chapter's third group holds two tasks at 50 gold.
    void GoToThirdGroup(int gold, int points = 0)
    {
        // The values are captured by copy. The points are added after FinishTasks, which would
        // otherwise wipe them out.
        GoHome([=] {
            SkipTutorial();
            FinishTasks(2);
            SetGold(gold);
            Player().AddTaskScore(points);
        });
    }

    void OpenBoard(double seconds = kMoment)
    {
        TapWhenReady("TaskButton");
        Wait(seconds);
    }

    static std::vector<std::string> Rows()
    {
        std::vector<std::string> ids;
        for (const auto& [id, row] : Board().AllTaskItemDic)
            ids.push_back(id);
        return ids;
    }

    // Goes by the place on the board, counted from 0, and throws when there is no such row.
    static GameObject& ButtonOfRow(int index) { return Board().AllTaskItemDic.at(index).second->Button_Task->Object(); }

    // Taps through the running task's story.
    void SeeTaskThrough()
    {
        // Taps each time a bubble is ready and ends once no task is running, or fails after 30
        // seconds.
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (IsShown("Button_Bubble") && IsTappable("Button_Bubble"))
                    Tap("Button_Bubble");
                return Home().IsInTask.empty();
            },
            30));
        Wait(1);
    }
};

TEST_F(TaskBoard, ATaskIsPaidOnceAndTickedOffAtTheNextOpening)
{
    GoToThirdGroup(120);
    OpenBoard();
    EXPECT_THAT(Rows(), ElementsAre("0101003", "0101004"));
    EXPECT_THAT(TextsOf("Price"), ElementsAre("50", "50"));

    Tap(ButtonOfRow(1));
    // The other row and the close button are tapped while the first task is already starting, and
    // neither may have an effect.
    Tap(ButtonOfRow(0));
    Tap("UITaskBoard/ButtonClose");
    Wait(1.7);
    EXPECT_EQ(Home().IsInTask, "0101004");
    // The counter on screen already shows 120 - 50 = 70, while the player's gold is only taken
    // once the task goes on.
    EXPECT_EQ(Home().ccMoneyNumber_Text().GetText(), "70");
    EXPECT_EQ(Player().GetGoldNumber(), 120);
    EXPECT_TRUE(IsShown("UITaskBoard"));
    Wait(1);
    EXPECT_FALSE(IsShown("UITaskBoard"));
    EXPECT_EQ(TakeEvent("qx_start_task").Param("play_task"), "0101004 ");
    SeeTaskThrough();
    EXPECT_EQ(Player().GetGoldNumber(), 70);

    OpenBoard(2);
    EXPECT_TRUE(IsShown("UITaskBoard/Finish"));
    EXPECT_FALSE(IsTappable(ButtonOfRow(0)));
    EXPECT_FALSE(IsTappable("UITaskBoard/ButtonClose"));
    // Fills up the time since the opening to 4.2 seconds. By then the finished row is gone, one
    // price is left and the buttons work again.
    Wait(kTickOff - 2);
    EXPECT_THAT(TextsOf("Price"), ElementsAre("50"));
    EXPECT_EQ(TextOf("TaskTarget"), "15%");
    EXPECT_FLOAT_EQ(Board().ccCharge_Image().FillAmount(), 0.15f);
    EXPECT_TRUE(IsTappable(ButtonOfRow(0)));
    EXPECT_TRUE(IsTappable("UITaskBoard/ButtonClose"));
}

TEST_F(TaskBoard, ANewBoardTicksOffAGroupsLastTaskAndBringsTheNextGroup)
{
    GoHome([] {
        SkipTutorial();
        FinishTasks(2);
        // The task is already recorded as finished, so the new board shows its row alone and
        // without a button before it brings the next group.
        Hub().CurrentShowTaskId = "0101002";
    });
    OpenBoard();
    EXPECT_THAT(Rows(), ElementsAre("0101002"));
    EXPECT_FALSE(IsShown("Button_Task"));
    Wait(kTickOff);
    EXPECT_THAT(Rows(), ElementsAre("0101003", "0101004"));
    EXPECT_TRUE(IsTappable(ButtonOfRow(1)));
    // Emptied after the row is ticked off, so the next opening does not play it again.
    EXPECT_EQ(Hub().CurrentShowTaskId, "");
}

TEST_F(TaskBoard, OneCoinShortLeadsBackToTheBoardOrOnToALevel)
{
    GoToThirdGroup(49);
    OpenBoard();
    Sdk().TakeEvents();
    Tap(ButtonOfRow(0));
    EXPECT_FALSE(IsShown("UITaskBoard"));
    // Joined into one string, which is empty only if both are: no task runs and none waits to be
    // ticked off.
    EXPECT_EQ(Home().IsInTask + Hub().CurrentShowTaskId, "");
    const auto event = TakeEvent("qx_end_task");
    EXPECT_EQ(event.Param("result"), "fail");
    EXPECT_EQ(event.Param("item_id"), "  ");

    Wait(kMoment);
    Tap("UITaskNoRes/ButtonClose");
    Wait(kMoment);
    // The flag must be released along with the panel before the board is opened again.
    EXPECT_FALSE(Hub().InOpenUI);
    OpenBoard();
    EXPECT_TRUE(IsTappable("UITaskBoard/ButtonClose"));
    Tap(ButtonOfRow(1));
    Wait(kMoment);
    Tap("ButtonFree");
    EXPECT_FALSE(IsShown("UITaskNoRes"));
    EXPECT_TRUE(IsShown("UIGame"));
    EXPECT_EQ(UIGame::Instance()->InType, "taskNoMoney");
}

TEST_F(TaskBoard, TheStorysLastRowCannotBeStarted)
{
    GoHome([] {
        SkipTutorial();
        const StoryTemplate& last = *StoryTemplate::Lis().back();
        Player().SetStory(last.key, 1);
        // Leaves just the chapter's last entry open, which then appears as a single row without a
        // button.
        FinishTasks(last.TaskGroupList.size() - 1);
    });
    OpenBoard();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(IsShown("Button_Task"));
    EXPECT_EQ(Get("TaskText").LocalPosition(), Vec3(0));
}

TEST_F(TaskBoard, ALongListOfFreeTasksScrollsAndStartsOneAtOnce)
{
    GoHome([] {
        SkipTutorial();
        std::vector<std::string> rows;
        // The bars only keep the row readable and are turned into the table's cell separator. Both
        // tables are replaced before the home loads, with one chapter whose single group holds all
        // four tasks.
        for (const char* id : {"0101001", "0101002", "0101003", "0101004"})
            rows.push_back(ReplaceAll(id + std::string("||1|0|10|task_fix||FixRoom|@2013|||||||||"), "|", "%^%"));
        TaskTemplate::SetSerializeCsv(Join(rows, "%-%\n"));
        StoryTemplate::SetSerializeCsv("Player0101%^%Opening01%^%0101001,0101002,0101003,0101004");
    });
    OpenBoard();
    EXPECT_EQ(Get("TaskGroup").Size(), Vec2(560, 650));
    EXPECT_EQ(TextOf("Price"), "Free");
    EXPECT_FALSE(IsShown("ResImage"));

    // The fourth row has to be scrolled into view before it can be tapped.
    TurnWheel(ScreenRect(Get("TaskList")).Center(), -10);
    Wait(1);
    Tap(ButtonOfRow(3));
    // Three frames are enough, as a free task has no payment to wait for.
    Step(3);
    EXPECT_EQ(TakeEvent("qx_start_task").Param("play_task"), "0101004 ");
}

TEST_F(TaskBoard, TheTutorialLiftsTheFirstRowAndATapPutsItBack)
{
    // An empty arrangement keeps the default from skipping the tutorial.
    GoHome([] {});
    OpenBoard(1);
    EXPECT_TRUE(ButtonOfRow(0).IsWithin(Home().ccGuideMaskPoint()));
    EXPECT_TRUE(ButtonOfRow(0).WorldBounds().Contains(Get("Point2").Position()));
    EXPECT_FALSE(IsTappable("UITaskBoard/ButtonClose"));
    Tap(ButtonOfRow(0));
    EXPECT_FALSE(IsShown("GuideMaskPoint"));
    EXPECT_THAT(TextsOf("Price"), ElementsAre("100"));
    SeeTaskThrough();

    // As after the first level.
    Hub().SaveGuide(EnumGuidePoint::Guide_PlayGame);
    // Exactly the price of the second task, so it can be started without a detour.
    SetGold(50);
    UITaskBoard::Create().UIAppear();
    Wait(kTickOff);
    EXPECT_THAT(Rows(), ElementsAre("0101002"));
    EXPECT_TRUE(ButtonOfRow(0).IsWithin(Home().ccGuideMaskPoint()));
    Tap(ButtonOfRow(0));
    EXPECT_EQ(Home().IsInTask, "0101002");
    EXPECT_THAT(TextsOf("Price"), ElementsAre("50"));
}

TEST_F(TaskBoard, TheFirstStepLiftsTheRowFromItsPlaceAndLeavesNoCopyBehind)
{
    GoHome([] {});
    OpenBoard(0.45);
    GameObject& row = Board().AllTaskItemDic.at(0).second->Object();
    GameObject& list = Get("TaskGroup");
    // At 0.45 seconds the row must still be in its list; otherwise the place measured next would
    // not be its original one.
    ASSERT_EQ(row.Parent(), &list);
    const Rect place = ScreenRect(row);
    const auto isInPlace = [&] {
        const Rect now = ScreenRect(row);
        // Comparing two opposite corners catches a change of size as well as of position, with
        // half a unit allowed for rounding.
        return glm::distance(now.min, place.min) < 0.5f && glm::distance(now.max, place.max) < 0.5f;
    };

    Wait(0.5);
    EXPECT_TRUE(row.IsWithin(Home().ccGuideMaskPoint()));
    EXPECT_TRUE(isInPlace());
    // One price in view means that no visible copy of the row was left in the list.
    EXPECT_THAT(TextsOf("Price"), ElementsAre("100"));
    EXPECT_EQ(std::ranges::count_if(list.Children(), &GameObject::IsActiveSelf), 0);

    Tap(ButtonOfRow(0));
    EXPECT_EQ(row.Parent(), &list);
    EXPECT_TRUE(isInPlace());
    EXPECT_THAT(TextsOf("Price"), ElementsAre("100"));
    SeeTaskThrough();
}

TEST_F(TaskBoard, APlayerWhoIsQuickerThanTheTutorialIsNotLeftUnderItsVeil)
{
    GoHome([] {});
    // Early enough that the row has not been lifted yet. Neither closing the board nor starting
    // the task may let the veil appear afterwards.
    OpenBoard(0.35);
    Tap("UITaskBoard/ButtonClose");
    Wait(1);
    EXPECT_FALSE(IsShown("GuideMaskPoint"));

    OpenBoard(0.35);
    Tap(ButtonOfRow(0));
    Wait(1);
    EXPECT_FALSE(IsShown("GuideMaskPoint"));
    SeeTaskThrough();
}

TEST_F(TaskBoard, TheSecondStepLiftsTheRowThatIsLeftOnceTheFirstIsTickedOff)
{
    GoHome([] {
        SkipTutorial();
        FinishTasks(3);
        // Overwrites what SkipTutorial has just saved and leaves out the last step, so that only
        // this one is still to come.
        Store::SetString("Guide", "Guide_MainTask,Guide_PlayGame");
        Hub().CurrentShowTaskId = "0101003";
        SetGold(50);
    });
    OpenBoard(kTickOff);
    EXPECT_THAT(Rows(), ElementsAre("0101004"));
    EXPECT_TRUE(ButtonOfRow(0).IsWithin(Home().ccGuideMaskPoint()));
    EXPECT_TRUE(IsShown("Point2"));
    Tap(ButtonOfRow(0));
    EXPECT_FALSE(IsShown("GuideMaskPoint"));
    EXPECT_EQ(Home().IsInTask, "0101004");
}

TEST_F(TaskBoard, NinetyNinePointsBringNoGiftAndTheRewardPanelThenPaysNothing)
{
    GoToThirdGroup(0, 99);
    OpenBoard(2);
    EXPECT_EQ(TextOf("TaskTarget"), "99%");
    EXPECT_FALSE(IsShown("UIGift"));

    // Opened directly, past the missing gift: with fewer than 100 points, collecting must leave
    // the gold at 0.
    UITaskReward::Create().UIAppear();
    Wait(kMoment);
    Tap("UITaskReward/ButtonClose");
    Wait(kMoment);
    EXPECT_FALSE(IsShown("UITaskReward"));
    EXPECT_EQ(Player().GetGoldNumber(), 0);
}

TEST_F(TaskBoard, AGiftThatIsOpenedBeforeTheRowIsTickedOffDoesNotComeAgain)
{
    GoToThirdGroup(0, 100);
    Hub().CurrentShowTaskId = "0101002";
    // Early enough that the finished row is still being ticked off when the gift is opened. The
    // end of that must not bring the same gift again.
    OpenBoard(1.2);
    Tap("GiftIcon");
    Wait(kTickOff);
    EXPECT_FALSE(IsShown("UIGift"));
    EXPECT_TRUE(IsTappable("UITaskReward/ButtonClose"));
}

TEST_F(TaskBoard, EveryHundredPointsBringAGiftThatPaysOnce)
{
    // Enough for two gifts, with 250 - 2 * 100 = 50 points left over. The display stops at 100%
    // until they are opened.
    GoToThirdGroup(0, 250);
    const int crystals = Player().GetCrystalNumber();
    ASSERT_EQ(Hub().Parameters().TaskReward, "50,20");
    OpenBoard(0.8);
    EXPECT_EQ(TextOf("TaskTarget"), "100%");
    // Too early: the gift has only begun to appear, so the tap must not open it.
    Tap("GiftIcon");
    EXPECT_FALSE(IsShown("UIGift/Button"));
    EXPECT_FALSE(IsShown("UITaskReward"));

    TapWhenReady("GiftIcon");
    Wait(kMoment);
    EXPECT_FALSE(IsShown("UIGift"));
    EXPECT_EQ(TextOf("UITaskReward/MoneyNumber") + TextOf("UITaskReward/DrillNumber"), "+50+20");
    // Remembered beforehand, so that the second tap hits the same place even if the button has
    // gone. It must not pay another 50.
    const Vec2 collect = ScreenRect(Get("UITaskReward/ButtonClose")).Center();
    TapAt(collect);
    TapAt(collect);
    EXPECT_EQ(Player().GetGoldNumber(), 50);
    Wait(3.2);
    EXPECT_FALSE(IsShown("UITaskReward"));

    TapWhenReady("UIGift/Button");
    Wait(kMoment);
    Tap("UITaskReward/ButtonClose");
    Wait(3.2);
    EXPECT_FALSE(IsShown("UIGift"));
    EXPECT_EQ(TextOf("TaskTarget"), "50%");
    EXPECT_EQ(Home().ccMoneyNumber_Text().GetText(), "100");
    // Two gifts of 20 crystals each, on top of what the player had at the start.
    EXPECT_EQ(Home().ccDrillNumber_Text().GetText(), std::to_string(crystals + 40));
}

} // namespace larkspur
