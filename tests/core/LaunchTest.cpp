/*
 * Runs the start of the game from logo to first scene, with the consent and tracking prompts on
 * the way, and then scene changes, test groups and online time. Most launch tests begin with
 * LaunchAs, whose tag selects the variant, and then measure how long each phase lasts. Restart
 * keeps the store, which shows what a second start remembers.
 */
#include "core/CoreTest.h"

#include "core/launch/GameApplication.h"
#include "core/scenes/LoadingScene.h"
#include "data/tables/DifferenceTemplate.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;

class LaunchTest : public CoreTest
{
protected:
    // It leads to the blank scene, so that no screen takes part.
    void LaunchAs(std::string appTag) { Launch({.scene = std::string(kBlankScene), .appTag = std::move(appTag)}); }

    // Measures on the real clock, so a changed time scale shows up as a longer or shorter wait.
    double SecondsUntilLoadingIs(bool loading)
    {
        const double start = Time::Real();
        EXPECT_TRUE(WaitUntil([=] { return LoadingScene::Loading() == loading; }));
        return Time::Real() - start;
    }

    float AlphaOf(std::string_view name) { return Get(name).Get<Graphic>().Alpha(); }
};

TEST_F(LaunchTest, TheDesktopShowsItsLogoAndThenLoads)
{
    LaunchAs("");
    Wait(1.5);
    EXPECT_FALSE(IsShown("MessageAgree"));
    EXPECT_EQ(AlphaOf("Image_Velmora"), 1);
    EXPECT_EQ(AlphaOf("Image_Splash"), 0);
    EXPECT_THAT(Events(), ElementsAre("qx_init_info ABT play_lev=1"));
    EXPECT_TRUE(Hub().IsFirstIn);
    EXPECT_EQ(Hub().TileTypeList.back(), Hub().GetTileTotalCount());

    // With the 1.5 seconds already waited, loading starts about 3 seconds after launch.
    EXPECT_NEAR(SecondsUntilLoadingIs(true), 1.5, 0.1);
    EXPECT_NEAR(SecondsUntilLoadingIs(false), 2.1, 0.1);
    EXPECT_FALSE(IsShown("LoadingScene"));
    EXPECT_FALSE(IsShown("SplashNode"));
}

TEST_F(LaunchTest, WaitsForConsentOnceAndShowsTheHealthNotice)
{
    LaunchAs("CN_Nerva");
    // Twice the time the desktop start needs, so only the open question can be holding the loading
    // back.
    Wait(6);
    EXPECT_EQ(Hub().difference->key, "cn_nerva");
    EXPECT_FALSE(LoadingScene::Loading());
    EXPECT_THAT(Events(), testing::IsEmpty());

    Tap("confirm");
    EXPECT_FALSE(IsShown("MessageAgree"));
    EXPECT_NEAR(SecondsUntilLoadingIs(true), 5.5, 0.1);

    Restart();
    Step(2);
    EXPECT_FALSE(IsShown("MessageAgree"));
    EXPECT_THAT(Events(), testing::SizeIs(1));
}

TEST_F(LaunchTest, RefusingQuitsAndKeepsOnlyTheGroup)
{
    LaunchAs("cn_jq");
    Wait(1);
    Tap("disagree");
    ExpectError("DisagreeAndQuit");
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(Store::HasKey("MessageAgree_agreed"));
    // The group is saved before the player answers, while the refusal leaves no key behind and
    // sends no event.
    EXPECT_TRUE(Store::HasKey(ABTestManager::SavedKey()));
    EXPECT_THAT(Events(), testing::IsEmpty());
}

TEST_F(LaunchTest, TheTrackingPromptLeadsOnToTheFirstSceneButIsNeverNeededHere)
{
    LaunchAs("");
    Step(2);
    EXPECT_FALSE(IsShown("Obj_Att"));
    GameApplication::Instance().ExplainTracking();
    Wait(0.5);
    EXPECT_EQ(TextOf("Text_AttInfo"), "Free");
    EXPECT_EQ(TextOf("Text_AttInfo2"), StoredText("@2015"));
    EXPECT_FALSE(LoadingScene::Loading());
    Tap("Button_ShowATT");
    EXPECT_FALSE(IsShown("Obj_Att"));
    EXPECT_TRUE(LoadingScene::Loading());

    Restart();
    Step(2);
    // Without the explanation before it, this call goes straight on to loading.
    GameApplication::Instance().ShowATT();
    EXPECT_FALSE(IsShown("Obj_Att"));
    EXPECT_TRUE(LoadingScene::Loading());
}

TEST_F(LaunchTest, AChangeDropsOtherRequestsAndKeepsDelayedActions)
{
    Boot();
    Lines ran;
    // The owner goes away with the old scene, and its action with it.
    Hub().DelayDoAction(1, {mCanvas.Get(), [&] { ran.push_back("owned"); }});
    Hub().DelayDoAction(1, {kUnowned, [&] { ran.push_back("unowned"); }});
    LoadingScene::GotoScene(kBlankScene);
    LoadingScene::GotoScene(kBoardScene);
    Time::SetScale(0.5f);
    // At half speed the change takes about 4.1 real seconds instead of 2.1, so nearly all of it
    // follows the scaled clock. The second GotoScene is ignored because the first is still under
    // way.
    EXPECT_NEAR(SecondsUntilLoadingIs(false), 4.1, 0.1);
    EXPECT_EQ(ActiveSceneName(), kBlankScene);
    EXPECT_THAT(ran, ElementsAre("unowned"));
}

TEST_F(LaunchTest, GroupsAreDrawnByWeightAndKeptWhileValid)
{
    // Three weights allow groups 0 to 2. The saved 1 stays although its weight is 0, while the
    // saved 3 is out of range and is drawn again; only group 2 has weight there.
    Prepare({.saved = {{"abtest_kept", 1}, {"abtest_stale", 3}}});
    ABTestManager::SetWithWeights("kept", {1, 0, 0});
    ABTestManager::SetWithWeights("stale", {0, 0, 5});
    EXPECT_EQ(ABTestManager::ToString(), "kept-1,stale-2");
    EXPECT_EQ(Store::GetInt("abtest_stale"), 2);
    EXPECT_THAT(ABTestManager::abtValue(), testing::EndsWith(".0"));

    std::array<int, 3> drawn{};
    for (int i = 0; i < 1000; ++i)
    {
        // A saved group would be kept, so each round needs the key removed to draw anew.
        Store::DeleteKey("abtest_new");
        ABTestManager::SetWithWeights("new", {70, 0, 30});
        ++drawn.at(ABTestManager::Get("new"));
    }
    EXPECT_NEAR(drawn[0], 700, 50);
    EXPECT_EQ(drawn[1], 0);
}

TEST_F(LaunchTest, OnlineTimeLeavesOutTheTimeAway)
{
    Boot({.saved = {{"_kavo_total_online_time_", 100.0f}}});
    Wait(12);
    SetFocus(false);
    Wait(40);
    SetFocus(true);
    EXPECT_THAT(Events("Event_"), ElementsAre(testing::StartsWith("Event_GameRunTime time=12.")));
    Wait(10);
    EXPECT_THAT(Events("Event_"), testing::SizeIs(1));
    // The 40 seconds away count nowhere: 100 + 12 + 10 = 122. The stored total trails the live one
    // by about 2 seconds.
    EXPECT_NEAR(Store::GetFloat("_kavo_total_online_time_"), 120, 0.2);
    EXPECT_NEAR(App().TotalOnlineTime(), 122, 0.2);
}

} // namespace
} // namespace larkspur
