/*
 * Plays short made-up stories and taps through them as a player would, in bubbles, answers, phone
 * calls, chats, the help panel and notices. Most tests start with Play, wait until a line can be
 * read, tap, and then look at the shown text or at the head of the story's queue. Several tap
 * twice in a row, with a spare step behind, so that a tap that counts twice shows up as a skipped
 * line. The size rules are checked separately, without a game.
 */
#include "core/KavoUtils.h"
#include "home_content/Bubble.h"
#include "home_content/BubbleTelephoneItem.h"
#include "home_content/NoticeBoardCtrl.h"
#include "home_content/StoryCgCtrl.h"
#include "home_content/StoryTest.h"

namespace larkspur
{

using testing::ElementsAre;
using enum EnumTalkAction;

class Talk : public StoryTest
{
protected:
    // Long enough for a line to be written out, after which a tap moves on.
    static constexpr double kReveal = 0.9;

    static Line Guest(std::vector<std::string> texts, int talkType = 101)
    {
        return {.talkType = talkType, .bubble = "Bubble_L", .speaker = "Tess", .texts = texts, .picture = "tess"};
    }

    static Line Question()
    {
        Line question = Guest({"Tea?"});
        question.answers = {"Yes", "No"};
        return question;
    }

    static Line Message(std::string speaker, std::string text, int talkType = 402)
    {
        return {.talkType = talkType, .side = "L", .speaker = speaker, .texts = {text}, .picture = "head_tess"};
    }

    // The next line, once it can be read.
    std::string Read()
    {
        Wait(kReveal);
        return TextOf("TalkInfo");
    }

    // The step the story stands at. It throws on an empty queue, so the stories here keep a step
    // in reserve.
    static std::string Head() { return Story().ActionKeyList.at(0); }
};

TEST(TalkSizes, BubblesGrowWithTheirText)
{
    // Bytes are counted, not letters, and Chinese text has its own limits. The pairs sit on either
    // side of a step: 30 bytes still fit a height of 160 and 31 need 192, while Chinese text goes
    // from 53 to 54.
    const std::tuple<int, bool, float> cases[] = {{30, false, 160},  {31, false, 192},  {100, false, 256},
                                                  {110, false, 288}, {169, false, 320}, {170, false, 350},
                                                  {53, true, 160},   {54, true, 192},   {100, true, 192}};
    for (const auto& [bytes, isChinese, height] : cases)
        EXPECT_EQ(Bubble::HeightFor(bytes, isChinese), height) << bytes;
}

TEST(TalkSizes, MessagesGrowWithTheirText)
{
    // Height and line count do not change together: 50 and 51 bytes both count as 3 lines, but the
    // height goes from 100 to 140.
    const std::tuple<int, bool, float, int> cases[] = {{24, false, 100, 1}, {50, false, 100, 3}, {51, false, 140, 3},
                                                       {90, false, 180, 4}, {91, false, 220, 5}, {72, true, 100, 3},
                                                       {73, true, 140, 3}};
    for (const auto& [bytes, isChinese, height, lines] : cases)
    {
        EXPECT_EQ(BubbleTelephoneItem::MeasureFor(bytes, isChinese).height, height) << bytes;
        EXPECT_EQ(BubbleTelephoneItem::MeasureFor(bytes, isChinese).lines, lines) << bytes;
    }
}

TEST_F(Talk, LinesOfOneTypeFollowInPlaceAndAnEarlyTapIsIgnored)
{
    Play({Guest({"One"}), Guest({std::string(35, 'i')}), Guest({"Three"}, 102), {.kind = TalkDisappear}});
    Wait(0.5);
    // After half a second the line is not finished, so this tap must neither move on nor bring up
    // "Goon".
    Tap("Button_Bubble");
    EXPECT_FALSE(IsShown("Goon"));
    EXPECT_EQ(Read(), "One");
    EXPECT_TRUE(IsShown("Goon"));
    EXPECT_EQ(TextOf("TalkTitle"), "Tess");
    EXPECT_EQ(SpriteOf("Portrait"), "tess");

    Tap("Button_Bubble");
    EXPECT_EQ(Read(), std::string(35, 'i'));
    // 35 letters are past the limit of 30 bytes, so the frame takes the next height.
    EXPECT_EQ(Get("Bubble_L/Frame").Size(), Vec2(650, 192));
    // The second line has the type of the first, so it is shown while the first is still the head.
    // The change to type 102 then takes both away at once.
    EXPECT_EQ(Head(), "Trial_1");

    Tap("Button_Bubble");
    EXPECT_EQ(Head(), "Trial_3");
    EXPECT_EQ(Read(), "Three");
    Tap("Button_Bubble");
    Wait(kMoment);
    EXPECT_FALSE(IsShown("TalkInfo"));
}

TEST_F(Talk, AnAnswerActsOnceAndChoosesTheRepliesWhileItIsKept)
{
    // The first text is for a player without an answer, and answer n picks text n + 1. "No" is the
    // second answer and picks "Pity". As this line keeps the answer, the next one says "Cake?";
    // that one does not, so the last falls back to "Bye".
    Line kept = Guest({"Plain", "Lovely", "Pity"});
    kept.keepsAnswer = true;
    Play({Guest({"Well"}), Question(), kept, Guest({"Plain", "Milk?", "Cake?"}), Guest({"Bye", "Wrong", "Wrong"})});
    TapWhenReady("Button_Bubble");
    EXPECT_EQ(Read(), "Tea?");
    EXPECT_FALSE(IsShown("Button_Bubble"));
    EXPECT_THAT(TextsOf("AnswerText"), ElementsAre("Yes", "No"));

    // The place is remembered before the tap, because the plates are gone afterwards and the
    // second tap must still land there.
    const Vec2 no = ScreenRect(Get("Answers").Child(2)).Center();
    TapAt(no);
    TapAt(no);
    EXPECT_EQ(Read(), "Pity");
    EXPECT_FALSE(IsShown("AnswerText"));
    Tap("Button_Bubble");
    EXPECT_EQ(Read(), "Cake?");
    Tap("Button_Bubble");
    EXPECT_EQ(Read(), "Bye");
}

TEST_F(Talk, ASecondTapOnAnAnswerSkipsNoStep)
{
    Line reply = Guest({"Plain", "Lovely", "Pity"});
    // The delay leaves a gap in which the second tap comes while the reply is still waiting.
    reply.delay = 1;
    Play({Question(), reply, Guest({"Skipped to"})});
    TapWhenReady("AnswerPlate");
    Tap("AnswerPlate");
    Wait(1);
    EXPECT_EQ(Read(), "Lovely");
}

TEST_F(Talk, AHiddenBubbleStaysHiddenAndAnUnhiddenOneTakesNoTaps)
{
    const Line thought{.talkType = 301, .bubble = "BubbleWithHead", .texts = {"Mew"}, .picture = "head_biscuit"};
    const Line hide{.kind = TalkDisappear};
    Play({Guest({"One"}), hide, thought, hide, thought, Guest({"Two"}), {.kind = StoryEnd}});
    TapWhenReady("Bubble_L/Button_Bubble");
    TapWhenReady("BubbleWithHead/Button_Bubble");
    // Waits for the unwanted case: the bubble that was hidden must not come back within half a
    // second.
    EXPECT_FALSE(WaitUntil([&] { return IsShown("Bubble_L/Stage"); }, 0.5));
    EXPECT_EQ(SpriteOf("BubbleWithHead/Portrait"), "head_biscuit");

    TapWhenReady("BubbleWithHead/Button_Bubble");
    // No step has hidden the thought bubble this time. The tap must reach the guest's line, and
    // the story then stands at its end step.
    TapWhenReady("Bubble_L/Button_Bubble");
    EXPECT_EQ(Head(), "Trial_7");
}

TEST_F(Talk, TheHeroineWearsWhatHerLineAsksForThatLineOnly)
{
    const Line plain{.talkType = 201, .bubble = "Bubble_R", .texts = {"Hm"}, .heroine = "Player01001"};
    Line washed = plain;
    washed.wear = "c1_eye_fresh";
    Play({plain, washed, plain});
    for (const char* eyes : {"c1_eye_0", "c1_eye_fresh", "c1_eye_0"})
    {
        Wait(kReveal);
        // She may be blinking.
        EXPECT_THAT(SpriteOf("Born/Eye_main"), testing::StartsWith(eyes));
        Tap("Button_Bubble");
    }
    // The same figure is dressed anew for each line; a second child would mean that an old one was
    // left behind.
    EXPECT_EQ(Get("Born").ChildCount(), 1);
}

TEST_F(Talk, ACallRingsForTwoSecondsAndIsAnsweredOnce)
{
    Play({Message("Tess", "Pick up!", 401), Guest({"Hello"}), Guest({"Skipped to"})});
    Wait(1.8);
    // Still ringing, so this tap must not answer the call.
    Tap("Button_Click");
    Wait(kMoment);
    EXPECT_EQ(TextOf("CallerName"), "Tess");
    EXPECT_EQ(TextOf("CallText"), "Pick up!");

    Tap("Button_Click");
    // The second tap must not carry over into the next bubble, or "Hello" would be skipped.
    Tap("Button_Click");
    Wait(0.3);
    EXPECT_EQ(Read(), "Hello");
    EXPECT_FALSE(IsShown("TelephoneAppear"));
}

TEST_F(Talk, ALongChatScrollsAndTheNextOneStartsFromTheTop)
{
    // Each takes 180 units, so the sixth lies 900 below the first.
    const std::string text(50, 'i');
    std::vector<Line> lines(5, Message("Tess", text));
    lines.push_back(Message("Wren", text, 403));
    lines.push_back(Message("Barnaby", "Ahoy", 403));
    Play(lines);
    for (int i = 0; i < 5; ++i)
    {
        Wait(kMoment);
        // The first five messages fit, so the list stays at its starting height of 430. The sixth
        // moves it up by 80, to 510.
        EXPECT_EQ(Get("MovePoint").LocalPosition().y, 430);
        Tap("Button_NextAction");
    }
    Wait(kMoment);
    EXPECT_EQ(TextOf("ContactName"), "Tess");
    EXPECT_EQ(Get("MovePoint").Children().back()->LocalPosition().y, -900);
    EXPECT_EQ(Get("MovePoint").LocalPosition().y, 510);

    Tap("Button_NextAction");
    Tap("Button_NextAction");
    Wait(1);
    // The end of a chat takes time: a second after the taps the old one is still the head, and two
    // seconds later the next has begun with its single message.
    EXPECT_EQ(Head(), "Trial_6");
    Wait(2);
    EXPECT_EQ(TextOf("ContactName"), "Barnaby");
    EXPECT_THAT(TextsOf("MessageText"), ElementsAre("Ahoy"));
    EXPECT_EQ(Get("MovePoint").LocalPosition().y, 430);
}

TEST_F(Talk, TheHelpPanelShowsEachStepsFriendAndActsOnceAShowing)
{
    Play(
        {{.kind = NpcHeadIn, .picture = "head_barnaby"}, {.kind = NpcHeadIn, .delay = 1, .picture = "head_quill"}, {}});
    Wait(kMoment);
    EXPECT_EQ(SpriteOf("NpcIcon"), "head_barnaby");
    Tap("ButtonHelp");
    Tap("ButtonHelp");
    EXPECT_EQ(Head(), "Trial_2");
    Wait(kMoment);
    EXPECT_FALSE(IsShown("UINpcHelp"));
    EXPECT_FALSE(Hub().InOpenUI);

    // Covers the second step's own delay of 1 second, counted from the first tap.
    Wait(1);
    EXPECT_EQ(SpriteOf("NpcIcon"), "head_quill");
    Tap("ButtonHelp");
    EXPECT_EQ(Head(), "Trial_3");
}

TEST_F(Talk, ANoticeMovesTheStoryOnOnceWheneverItIsCutShort)
{
    GoHome();
    // When the quick hide comes, and when the story then moves on.
    for (const auto& [quickHide, moveOn] : {std::pair{1.0, 1.6}, {3.2, 3.5}})
    {
        // One step to leave and two more, so that moving on twice would be noticed.
        Script({{}, {}, {}});
        const Handle notice =
            KavoUtils::Instantiate("UI/Prefabs/NoticeBoard", Home().PopLayer()).Get<NoticeBoardCtrl>();
        notice->InitShowInfo("@2013");
        Wait(0.4);
        EXPECT_FALSE(IsShown("NoticeText"));
        Wait(quickHide - 0.4);
        EXPECT_EQ(TextOf("NoticeText"), "Free");

        notice->HideBoard();
        // Looks 0.1 seconds before the expected moment and again 0.1 after it. For the first pair
        // this is at 1.5 and 1.7 seconds, for the second at 3.4 and 3.6. A late hide does not push
        // the moment back: it comes 0.3 seconds after the call instead of 0.6.
        Wait(moveOn - quickHide - 0.1);
        EXPECT_EQ(Head(), "Trial_1");
        Wait(0.2);
        EXPECT_EQ(Head(), "Trial_2");
        Wait(3);
        EXPECT_EQ(Head(), "Trial_2");
        EXPECT_FALSE(notice);
    }
}

TEST_F(Talk, AStoryPictureIsEmptyForAPathWithoutASprite)
{
    GoHome();
    auto& picture = KavoUtils::Instantiate("UI/Prefabs/StoryCg", Home().PopLayer()).Get<StoryCgCtrl>();
    picture.LoadImage("Backdrop/hall");
    EXPECT_EQ(SpriteOf("StoryCg"), "hall");
    // A path that finds nothing must also clear the picture that was there before.
    picture.LoadImage("Backdrop/nowhere");
    EXPECT_EQ(SpriteOf("StoryCg"), "");
}

} // namespace larkspur
