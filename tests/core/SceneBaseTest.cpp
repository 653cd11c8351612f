/*
 * Covers what scenes share: the display of lives, counting numbers and the switching of modes.
 * Times are set up in the saved data before the scene opens, and the tests then read the text it
 * shows as the clock runs on.
 */
#include "core/CoreTest.h"

#include "core/scenes/SceneModeProxy.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "data/SavedValues.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using SceneBaseTest = CoreTest;

TEST_F(SceneBaseTest, CountsDownUnlimitedLivesAndThenTheNextLife)
{
    Boot();
    const int maximum = Hub().Parameters().MaxLifeValue;
    // All lives are back after one full recovery time and 10 seconds, so two are missing now.
    saved::SetMoment(PlayerData::kLifeTimeKey, Time::UnixSeconds() + Hub().Parameters().LifeRecoverTime + 10);
    PlayerData::Instance().SetUnLimitTimeSpan(4);
    int refreshes = 0;
    OpenScene().Action_Refresh = {kUnowned, [&] { ++refreshes; }};
    EXPECT_TRUE(IsShown("HeartUnLimitIcon"));
    EXPECT_EQ(TextOf("HeartTime"), "0:04");

    Wait(4.2);
    EXPECT_FALSE(IsShown("HeartUnLimitIcon"));
    // Of the 10 seconds about 5.8 are left, shown without the fraction.
    EXPECT_EQ(TextOf("HeartTime"), "0:05");
    EXPECT_EQ(TextOf("HeartNumber"), std::to_string(maximum - 2));

    Wait(7);
    EXPECT_EQ(TextOf("HeartNumber"), std::to_string(maximum - 1));
    EXPECT_GT(refreshes, 0);

    SetFocus(false);
    // Time that passes while the game is out of focus counts for recovery too.
    Time::ShiftWallClock(Hub().Parameters().LifeRecoverTime);
    SetFocus(true);
    Wait(1);
    EXPECT_EQ(TextOf("HeartNumber"), std::to_string(maximum));
    EXPECT_EQ(TextOf("HeartTime"), "Full");
}

TEST_F(SceneBaseTest, TheLatestCountWinsAndOnlyHomeFollowsTheBalance)
{
    Boot({.saved = {{"GoldNumber", 70}}});
    Text& gold = OpenScene().ccMoneyNumber_Text();
    PlayerData::Instance().AddGold(30, "cheat", true);
    // The balance has changed, but this scene is not the home scene and keeps its number.
    Wait(1.1);
    EXPECT_EQ(gold.GetText(), "70");

    CountTo(gold, 1000, 2);
    Wait(0.5);
    EXPECT_THAT(std::stoi(gold.GetText()), testing::AllOf(testing::Gt(70), testing::Lt(1000)));
    CountTo(gold, 5, 0.5f);
    // Long enough for the first count to have reached 1000, had the second not replaced it.
    Wait(2);
    EXPECT_EQ(gold.GetText(), "5");
}

struct Decorating : SceneModeProxy<BareScene>
{
};

struct Dressing : SceneModeProxy<BareScene>
{
    void OnModeUpdate(LiteFSMState& state) override { seen = fmt::format("{} {}", state.LastState, state.LoopTimes); }
    std::string seen;
};

TEST_F(SceneBaseTest, ModesSwitchAtTheNextFrame)
{
    Boot();
    BareScene& scene = OpenScene();
    Decorating& decorating = scene.AddSceneModeProxy<BareScene, Decorating>();
    Dressing& dressing = scene.AddSceneModeProxy<BareScene, Dressing>();
    scene.SwitchSceneMode<Decorating>();
    EXPECT_FALSE(decorating.IsRunning);
    Step();

    // Asking for the active mode calls a pending switch off.
    scene.SwitchSceneMode<Dressing>();
    scene.SwitchSceneMode<Decorating>();
    Step();
    EXPECT_TRUE(decorating.IsRunning);

    scene.SwitchSceneMode<Dressing>();
    Step(3);
    EXPECT_FALSE(decorating.IsRunning);
    // The mode knows which one ran before it, and its loop count stands at 2 after three frames.
    EXPECT_THAT(dressing.seen, testing::EndsWith("Decorating 2"));
}

} // namespace
} // namespace larkspur
