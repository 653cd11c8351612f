// One task of each kind: what it shows, and what is left of it after a restart.
#include "data/tables/TaskTemplate.h"
#include "engine/scene/World.h"
#include "home/HomeTest.h"

namespace larkspur
{
namespace
{

// One row of the table below. `gone` must show before the task and not after it, `added` must show
// after it, and `saved` goes into the launch options, where it takes precedence over the defaults
// of ArriveBefore.
struct TaskCase
{
    const char* name;
    std::string task;
    std::string during; // an object that shows while it runs
    std::string gone;   // sprites
    std::string added;
    StoreValues saved;
};

void PrintTo(const TaskCase& task, std::ostream* out)
{
    *out << task.task;
}

const StoreValues kBrokenLight{{"Light", "Effect/BrokenLight,0"}};

// The first row overrides NpcKey: the task belongs to chapter 02, but the heroine of chapter 01
// must still be there for the change to be seen.
const TaskCase kCases[] = {
    {"ChangePlayer", "0201001", "Poof", "c1_dress_0", "c2_dress_0", {{"NpcKey", "Player01001"}}},
    {"CleanBody", "0101004", "Bubbles", "c1_dirtybody"},
    {"CleanFace", "0101003", "Bubbles", "c1_dirtyface"},
    {"WashFace", "0101007", "Bubbles", "c1_mouth_0", "c1_mouth_fresh"},
    {"CleanRoomPieceByPiece", "0101001", "floor", "bedroom_paper_balls"},
    {"CleanRoomBehindAnEffect", "0301005", "Sweep", "tea_room_burnt_buns"},
    {"CleanWall", "0101009", "Duster", "bedroom_stains"},
    {"FixRoom", "0101010", "BrokenLight", "broken_light_cord_bulb", "", kBrokenLight},
    {"Decorate", "0101002", "DecorateIconButton", "bedroom_bed_bare", "bedroom_bed_patchwork"},
    {"DecorateLight", "0101011", "DecorateIconButton", "", "bedroom_light_petal", {{"Light", "Effect/BrokenLight,1"}}},
    {"DressUp", "0101014", "MakeupButton", "c1_shoes_0", "c1_shoes_1"},
    {"MakeUp", "0101018", "MakeupButton", "c1_mouth_0", "c1_mouth_1"},
    {"DressFinish", "0301018", "Finish_txt", "", "c3_dress_0"},
    {"DecorateFinish", "0301019", "After3007", "", "tea_room_floor_cracked"},
};

class TaskKindTest : public HomeTest, public testing::WithParamInterface<TaskCase>
{
protected:
    // Runs twice in the test, before and after the restart, so the live result and the one rebuilt
    // from the save are held to the same conditions.
    void ExpectDone()
    {
        const TaskCase& task = GetParam();
        EXPECT_FALSE(Shows(task.gone));
        EXPECT_TRUE(task.added.empty() || Shows(task.added));
        EXPECT_TRUE(Shows("body_head"));
        // A close-up of the figure has to be undone by the end; any scale other than 1 fails.
        EXPECT_EQ(Get("CharacterBornPoint").WorldScale().x, 1);
        EXPECT_FALSE(IsShown("RoomFinish_txt") || IsShown("CharacterPointBgMask"));
        EXPECT_TRUE(IsFinished(task.task));
        // The display must show the gold less the task's cost from the table: a cost of 100 would
        // leave 8900 of the 9000.
        EXPECT_EQ(TextOf("MoneyNumber"), std::to_string(kGold - TaskTemplate::Tem(task.task)->TaskCost));
    }
};

TEST_P(TaskKindTest, ChangesTheHomeForGood)
{
    const TaskCase& task = GetParam();
    ArriveBefore(task.task, {.saved = task.saved});
    // Makes sure the old sprite is really there, since its absence afterwards would otherwise
    // prove nothing.
    ASSERT_TRUE(task.gone.empty() || Shows(task.gone));

    StartTask(task.task);
    EXPECT_TRUE(WaitUntil([&] { return IsShown(task.during); }, 20));
    // The price is taken on completion, which is what lets a player quit half way without losing
    // gold.
    EXPECT_EQ(Player().GetGoldNumber(), kGold) << "Nothing is charged before the end";
    PlayOn();
    Wait(1.5);
    ExpectDone();

    RestartHome();
    ExpectDone();
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Home, TaskKindTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

using TaskTest = HomeTest;

TEST_F(TaskTest, QuittingHalfWayCostsNothingAndChangesNothing)
{
    ArriveBefore("0101003");
    StartTask("0101003");
    // Quits at the point where the face already looks clean but the task is not finished, so the
    // restart must bring the dirt back.
    ASSERT_TRUE(WaitUntil([&] { return !Shows("c1_dirtyface"); }));

    RestartHome();
    EXPECT_TRUE(Shows("c1_dirtyface"));
    EXPECT_FALSE(IsFinished("0101003"));
    EXPECT_EQ(Player().GetGoldNumber(), kGold);
}

TEST_F(TaskTest, OnlyATaskUnderWayIsReportedAsIncompleteOnQuitting)
{
    const auto reportedOnQuitting = [this] {
        // Throws away the events gathered so far; what is taken after the quit then belongs to the
        // quit alone.
        Sdk().TakeEvents();
        RunState<World>().NotifyQuit();
        std::string reports;
        for (const ScriptedSdk::AnalyticsEvent& event : Sdk().TakeEvents())
            if (event.name == "qx_end_task")
                reports += event.Param("play_task") + " " + event.Param("result");
        return reports;
    };
    ArriveBefore("0101003");
    StartTask("0101003");
    EXPECT_EQ(reportedOnQuitting(), "0101003 incomplete");
    PlayOn();
    EXPECT_EQ(reportedOnQuitting(), "");
}

TEST_F(TaskTest, AShowGoesFromTheFirstLookToThePlayersOwn)
{
    for (const auto& [task, first, own] : {std::tuple{"0101019", "c1_dress_0", "c1_dress_2"},
                                           std::tuple{"0101020", "bedroom_bed_bare", "bedroom_bed_brass"}})
    {
        SCOPED_TRACE(task);
        ArriveBefore(task);
        // Written straight into the save, so the home has to be restarted before it shows them.
        Player().SaveAppointNpc("Player01001", {"c1_dress_2"});
        Player().SaveAppointRoom("Room01001", {"r1_bed_2"});
        RestartHome();
        StartTask(task);
        // The show starts from the first look even though the player's own is saved; the two must
        // never be seen together, so both sprites are checked at once.
        EXPECT_TRUE(Shows(first) && !Shows(own));
        EXPECT_TRUE(WaitUntil([&] { return Shows(own) && !Shows(first); }));
        EXPECT_TRUE(IsShown("Finish_txt") || IsShown("RoomFinish_txt"));
    }
}

TEST_F(TaskTest, ARoomShowWithoutAStoryEndsLikeAnyTask)
{
    ArriveBefore("0101014");
    // The show is called directly and not bought on the board, so the current task has to be set
    // by hand for it to be recorded as finished. The task is an outfit task that serves here
    // merely as one without a story for this show.
    Home().CurrentTaskId = "0101014";
    Home().DecorateFinish(*TaskTemplate::Tem("0101014"));
    PlayOn();
    EXPECT_TRUE(IsFinished("0101014"));
    EXPECT_TRUE(Shows("body_head"));
    EXPECT_FALSE(IsShown("RoomFinish_txt"));
}

TEST_F(TaskTest, OnlyAPlayerWhoHasNotRatedIsAsked)
{
    for (const int rated : {0, 1})
    {
        ArriveBefore("0101019", {.saved = {{"Rate", rated}}});
        StartTask("0101019");
        PlayOn();
        // A saved 0 expects the rating panel and a 1 expects none.
        EXPECT_EQ(IsShown("UIRate"), !rated);
    }
}

} // namespace
} // namespace larkspur
