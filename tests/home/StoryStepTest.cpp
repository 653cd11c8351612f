// One story step of each kind, followed by a story's end.
#include "data/tables/TalkActionTemplate.h"
#include "engine/storage/Store.h"
#include "home/HomeTest.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{
namespace
{

// Feeds rows of the story table straight into the action queue, without playing the task they
// belong to. A test calls Run, checks what the step shows while it is under way, and then calls
// one of the finishing helpers, depending on whether the step should leave a trace in the save.
class StoryStepTest : public HomeTest
{
protected:
    // Before this task the heroine wears c1_dress_0 and the bed is bare, which is the look that
    // ExpectNothingLasts compares with.
    void SetUp() override { ArriveBefore("0101002"); }

    // Queues the rows, the last of which is the one under test, and a story's end.
    void Run(EnumTalkAction kind, std::vector<std::string> rows)
    {
        // Guards the test data: if the table's row is no longer of the kind under test, the test
        // stops here instead of checking something else.
        ASSERT_EQ(TalkActionTemplate::Tem(rows.back())->EnumActionType, static_cast<int>(kind));
        // Without a closing row the queue would run dry and the display would have no reason to
        // return, so PlayOn would run out of time.
        rows.push_back("Opening01_16");
        TalkActionSystem::Instance().ActionKeyList = std::move(rows);
        TalkActionSystem::Instance().PopAction();
    }

    bool Appears(std::string_view name)
    {
        return WaitUntil([&] { return IsShown(name); }, 4);
    }
    bool Displays(std::string_view sprite)
    {
        return WaitUntil([&] { return Shows(sprite); }, 4);
    }
    bool Says(std::string_view textKey)
    {
        // The table writes a line break as a backslash and an n, while the objects on screen hold
        // a real one.
        const std::string text = ReplaceAll(StringTemplate::Tem(textKey)->text, "\\n", "\n");
        return WaitUntil([&] { return std::ranges::count(Tree(), text, &ObjectView::text) > 0; }, 4);
    }

    void Finish()
    {
        // PlayOn returns as soon as it finds the display in, so the step gets a second to take it
        // away first.
        Wait(1);
        PlayOn();
        EXPECT_FALSE(IsShown("BgIcon"));
        EXPECT_TRUE(Shows("body_head"));
    }

    void FinishAndRestart()
    {
        Finish();
        RestartHome();
    }

    // For the steps that only present.
    void ExpectNothingLasts()
    {
        // The restart comes before the checks, so they read the saved state and not what the step
        // left on screen.
        FinishAndRestart();
        EXPECT_EQ(Player().GetStory(), "Player0101,1");
        EXPECT_TRUE(Shows("c1_dress_0") && Shows("bedroom_bed_bare") && IsTappable("TaskButton"));
    }
};

using enum EnumTalkAction;

TEST_F(StoryStepTest, StoryStartShowsTheBackdropAlone)
{
    Run(StoryStart, {"Opening01_1"});
    EXPECT_TRUE(Displays("house_storm"));
    EXPECT_FALSE(Shows("body_head"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, TalkWaitsForATapAndThenDisappears)
{
    Run(TalkDisappear, {"Opening01_14", "Opening01_15"});
    EXPECT_TRUE(Says("@11105"));
    // Well past any short delay, the same line must still stand, because no tap has been made.
    Wait(5);
    EXPECT_TRUE(Says("@11105"));
    EXPECT_FALSE(IsTappable("TaskButton"));
    Finish();
    // Says keeps looking for its whole waiting time, so this also fails if the line comes back a
    // little later.
    EXPECT_FALSE(Says("@11105"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, TalkAppearRingsAndChats)
{
    // The two runs cover two presentations of the same step: the ringing telephone, and a chat of
    // two messages in a bubble. Each has to be gone by the end of the story.
    Run(TalkAppear, {"Task0101005_2"});
    EXPECT_TRUE(Says("@11113"));
    Finish();
    EXPECT_FALSE(IsShown("TelephoneAppear"));

    Run(TalkAppear, {"Task0101018_4", "Task0101018_5"});
    EXPECT_TRUE(Says("@11145"));
    Finish();
    EXPECT_FALSE(IsShown("BubbleTelephone"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, NpcHeadInAsksForHelp)
{
    Run(NpcHeadIn, {"Opening02_9"});
    EXPECT_TRUE(Appears("UINpcHelp"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, PlaySoundPlaysOnce)
{
    Run(PlaySound, {"Opening02_5"});
    Wait(1);
    EXPECT_EQ(std::ranges::count(TakeSounds(), SoundTemplate::Tem("4005")->ClipPath), 1);
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, PlayEffectShowsItForFourSeconds)
{
    Run(PlayEffect, {"Task0101005_1"});
    ASSERT_TRUE(Appears("Hearts"));
    EXPECT_EQ(Get("Hearts").LocalPosition().y, 200);
    // Just over the four seconds, so the effect must have ended by itself, without a tap.
    Wait(4.1);
    EXPECT_FALSE(IsShown("Hearts"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, CGInShowsOnePictureForTheLengthOfItsClip)
{
    // The same picture is queued twice to see how one follows the other.
    Run(CGIn, {"Opening01_6", "Opening01_6"});
    ASSERT_TRUE(Appears("Letter"));
    // Checks both sides of the clip's end: with a clip of 2 seconds the picture still shows at 1.9
    // and is gone at 2.1.
    Wait(Get("Letter").Get<Animator>().ClipLength("play") - 0.1);
    EXPECT_TRUE(IsShown("Letter"));
    Wait(0.2);
    EXPECT_FALSE(IsShown("Letter"));
    EXPECT_TRUE(Appears("Letter"));
    // A count of 1 shows that the first picture was removed and not merely hidden behind the
    // second.
    EXPECT_EQ(Get("CgPoint").ChildCount(), 1);
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, PlayAnimationBreaksTheLightUntilItIsRepaired)
{
    Run(PlayAnimation, {"Task0101009_3"});
    EXPECT_TRUE(Appears("BrokenLight/smog"));
    EXPECT_FALSE(IsShown("Light_main"));
    // This step does last, so the broken light must still be there after a restart, with the main
    // light off.
    FinishAndRestart();
    EXPECT_TRUE(IsShown("BrokenLight"));
    EXPECT_FALSE(IsShown("Light_main"));
}

TEST_F(StoryStepTest, ChangeBGSwapsTheBackdropBehindTheCurtain)
{
    Run(ChangeBG, {"Opening01_1", "Opening02_6"});
    ASSERT_TRUE(Appears("TurnBgCam"));
    // The swap has to fall between 1.1 and 1.3 seconds after the curtain appears; the old backdrop
    // is expected just before and the new one just after.
    Wait(1.1);
    EXPECT_TRUE(Shows("house_storm"));
    Wait(0.2);
    EXPECT_TRUE(Shows("hall"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, TextAnimationShowsTheTitleAndThenTheBackdrop)
{
    Run(TextAnimation, {"Opening01_3"});
    EXPECT_TRUE(Says("@11100"));
    EXPECT_TRUE(Appears("BgIcon"));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, HideShowPlayerFadesHerOut)
{
    Run(HideShowPlayer, {"Task0101007_1"});
    EXPECT_TRUE(WaitUntil([&] { return !Shows("body_head"); }, 1));
    ExpectNothingLasts();
}

TEST_F(StoryStepTest, InDecorateShowsARoomThatOnlySaveRoomKeyKeeps)
{
    Run(InDecorate, {"Opening03_15"});
    EXPECT_TRUE(Displays("tea_room_floor_cracked"));
    ExpectNothingLasts();
    // The room itself has been recorded, yet the restart went back to the old one: showing a room
    // does not make it the current one.
    EXPECT_TRUE(Player().HasRoom("Room03001"));

    Run(SaveRoomKey, {"Opening03_14"});
    Finish();
    // The reverse case: the key is saved without changing the picture, so the new room appears
    // only after the restart.
    EXPECT_FALSE(Shows("tea_room_floor_cracked"));
    RestartHome();
    EXPECT_TRUE(Shows("tea_room_floor_cracked"));
}

TEST_F(StoryStepTest, SavePlayerWearBringsInAHeroineInHerFirstOutfit)
{
    // A different outfit is stored beforehand, so that c3_dress_0 can only appear if the step
    // replaces what was saved.
    Player().SaveAppointNpc("Player03001", {"c3_dress_2"});
    Run(SavePlayerWear, {"Opening03_10"});
    EXPECT_TRUE(Displays("c3_dress_0"));
    FinishAndRestart();
    EXPECT_TRUE(Shows("c3_dress_0"));
}

TEST_F(StoryStepTest, DeletePlayerWearForgetsHer)
{
    // Gives the step something to delete; without it the last check would pass even if nothing had
    // been done.
    Player().SaveAppointNpc("Player03001", {"c3_dress_2"});
    Run(DeletePlayerWear, {"Opening03_9"});
    ExpectNothingLasts();
    EXPECT_FALSE(Player().HasNpc("Player03001"));
}

TEST_F(StoryStepTest, StoryEndJumpsToAnOpeningThatARestartPlaysAgain)
{
    Run(StoryEnd, {"Task0101020_6"});
    EXPECT_TRUE(Displays("house_evening"));
    // Restarting in the middle of the opening: the story is saved with ",0" until the opening has
    // been played through, and Finish then turns it into ",1".
    RestartHome();
    EXPECT_EQ(Player().GetStory(), "Player0201,0");
    EXPECT_TRUE(Shows("house_evening"));
    Finish();
    EXPECT_EQ(Player().GetStory(), "Player0201,1");
}

} // namespace
} // namespace larkspur
