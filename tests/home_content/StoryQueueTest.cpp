/*
 * Checks how the story's queue of steps is filled, delayed and emptied. Made-up steps go in
 * through Script or Play; popping one runs it after its delay, and a finished step makes way for
 * the next. The outcome is read from ActionKeyList, the sounds and the log.
 */
#include "core/scenes/LoadingScene.h"
#include "data/RequireRow.h"
#include "data/tables/TalkActionTemplate.h"
#include "home_content/StoryTest.h"

namespace larkspur
{

using testing::ElementsAre;
using testing::IsEmpty;
using enum EnumTalkAction;

class StoryQueue : public StoryTest
{
protected:
    static Line Sound(std::string key, float delay = 0) { return {.kind = PlaySound, .delay = delay, .sound = key}; }
    static std::string ClipOf(std::string_view sound) { return RequireRow<SoundTemplate>(sound).ClipPath; }
};

TEST_F(StoryQueue, AGroupIsCountedByWhatStandsBeforeTheFirstUnderscore)
{
    GoHome();
    Script({{.key = "Trial_2"}, {.key = "TrialB_1"}, {.key = "Trial_2_b"}, {.key = "Trial"}, {.key = "trial_1"}});
    // Three keys have "Trial" before the first underscore: Trial_2, Trial_2_b and Trial. The queue
    // is then numbered from 1 to 3, whether or not such rows exist.
    EXPECT_THAT(Story().ActionKeyList, ElementsAre("Trial_1", "Trial_2", "Trial_3"));
    EXPECT_EQ(Story().GetNextAction(1), TalkActionTemplate::Tem("Trial_2"));
    EXPECT_EQ(Story().GetNextAction(3), nullptr);

    Story().InitTalkActionList("Nobody");
    ExpectError("Nobody");
    EXPECT_EQ(Story().GetCurrentAction(), nullptr);
}

TEST_F(StoryQueue, AStepWaitsForItsDelayAndSoundsOnceHoweverOftenItIsPopped)
{
    Play({{.kind = TalkDisappear, .delay = 0.5f, .sound = "4005"}, Sound("4006", 0.5f)});
    // Play has already popped this step, so its delay is running; the second pop must add neither
    // a second sound nor a second step.
    Story().PopAction();
    Wait(0.45);
    EXPECT_THAT(TakeSounds(), IsEmpty());
    Wait(0.45);
    EXPECT_THAT(TakeSounds(), ElementsAre(ClipOf("4005")));
    Wait(1);
    EXPECT_THAT(TakeSounds(), ElementsAre(ClipOf("4006")));
    EXPECT_THAT(Story().ActionKeyList, IsEmpty());
    EXPECT_THAT(Log().messages, testing::Contains("事件结束1"));
    EXPECT_FALSE(IsTappable("TaskButton"));
}

TEST_F(StoryQueue, StepsWithoutAPresenterOrARowAreLoggedAndPassedOver)
{
    // The second step is filed as Trial_9, so the queue's Trial_2 finds no row.
    Play({{.kind = ChangeExpression}, {.key = "Trial_9"}, {.kind = EnumTalkAction{99}}, {.kind = StoryEnd}});
    Wait(1.5);
    ExpectError("Trial_1");
    ExpectError("Trial_2");
    ExpectError("Trial_3");
    EXPECT_THAT(Story().ActionKeyList, ElementsAre("Trial_4"));
    EXPECT_TRUE(IsTappable("TaskButton"));
}

TEST_F(StoryQueue, ADispatchIsDroppedOnceItsStepOrItsSceneHasGone)
{
    Play({Sound("4005", 0.5f), Sound("4006", 6)});
    // Trial_1 leaves while its delay still runs. When the delay ends, it must not take Trial_2
    // away in its stead.
    Story().RemoveCurrentAction();
    Wait(1);
    EXPECT_THAT(Story().ActionKeyList, ElementsAre("Trial_2"));

    Story().PopAction();
    LoadingScene::GotoScene(kBoardScene);
    // Longer than the delay of 6 seconds, so the step would have run by now if the change of scene
    // had not dropped it.
    Wait(7);
    EXPECT_THAT(Story().ActionKeyList, ElementsAre("Trial_2"));
}

} // namespace larkspur
