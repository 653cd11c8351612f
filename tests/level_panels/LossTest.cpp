/*
 * Checks what follows a lost or abandoned level: revival by an ad, the retry panel, the pause
 * panel, the plain lose panel and the boom offer. Most tests start a trial level, bring up a panel
 * and tap through it, often twice in quick succession to show that a closing panel ignores further
 * taps. Board state and the analytics events taken afterwards tell which tap counted.
 */
#include "level_panels/PanelTest.h"

#include "board/BoardTool.h"
#include "engine/graphics/Sprite.h"
#include "level_panels/UIGame.h"
#include "level_panels/UIGetBoom.h"
#include "level_panels/UILose.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class LossTest : public PanelTest
{
protected:
    // Runs as PlayLevel's arrangement, so this level replaces the default one before the board
    // loads. Capturing by reference is fine, since PlayLevel calls the lambda before it returns.
    void PlayTrial(const TrialLevel& level = {})
    {
        PlayLevel([&level] { level.Install(); });
    }
};

TEST_F(LossTest, AnAdRevivesWithAFreeTipAndClosingCannotOvertakeIt)
{
    PlayTrial();
    Lose();
    const int tips = Player().GetTipsToolCount();

    // An ad without a reward must leave the game lost and the button usable, as the next tap on it
    // shows.
    Sdk().ads = ScriptedSdk::AdOutcome::None;
    TapAndWait("UIRevive/ButtonAd");
    EXPECT_TRUE(Board().IsGameOver);

    Sdk().ads = ScriptedSdk::AdOutcome::Reward;
    Tap("UIRevive/ButtonAd");
    // Close is tapped while the ad is still unanswered. Had it won, the retry panel would be up
    // and the game still over.
    TapAndWait("UIRevive/ButtonClose", 3);
    EXPECT_FALSE(Board().IsGameOver || IsShown("UIRevive") || IsShown("UIGame"));
    EXPECT_LT(Board().EliminateList.size(), 7u);
    // The tip that clears tiles from the bar is not taken from the player's stock.
    EXPECT_EQ(Player().GetTipsToolCount(), tips);
    EXPECT_TRUE(IsTappable("Pause"));
    EXPECT_THAT(TakeEvents("qx_end_lev"), ElementsAre("play_lev=2 result=fail behavior=revive multipleDrill=0 "
                                                      "levelEndMoney=0 levelEndDrill=0 failTimes=1 lifeNub=5"));

    // A second loss must bring the panel back with both buttons working again, not in the state
    // the first revival left.
    Lose();
    EXPECT_TRUE(IsTappable("UIRevive/ButtonAd") && IsTappable("UIRevive/ButtonClose"));
}

TEST_F(LossTest, ARevivalWithoutTipsStillTipsAndThenOffersThem)
{
    PlayTrial();
    Lose();
    while (kTipsTool.Stock() > 0)
        kTipsTool.Use();
    Tap("UIRevive/ButtonAd");
    ASSERT_TRUE(WaitUntil([] { return !Board().IsGameOver; }));
    // Either panel counts as an offer, as this test does not care which one comes first.
    const auto offers = [this] { return IsShown("UIBuyTool") || IsShown("UIGetTool"); };
    // The free tip has to be finished by 0.9 seconds after the revival, and the offer follows
    // within the next 0.2, so the two do not overlap.
    Wait(0.9);
    EXPECT_LT(Board().EliminateList.size(), 7u);
    EXPECT_FALSE(offers());
    EXPECT_TRUE(WaitUntil(offers, 0.2));
    EXPECT_EQ(kTipsTool.Stock(), 0);
}

TEST_F(LossTest, DecliningLeadsToTheRetryWhichReloadsTheLevel)
{
    PlayTrial();
    Lose();
    Tap("UIRevive/ButtonClose");
    EXPECT_FALSE(IsTappable("UIRevive/ButtonAd"));
    Wait(2 * kMoment);
    EXPECT_EQ(TextOf("TextLevel"), "Level 2");
    EXPECT_EQ(TextOf("UIGame/TaskCount"), "999");

    Tap("UIGame/ButtonPlay");
    // The second tap hits a panel that is already leaving; one end and one start event show that
    // it did nothing.
    Tap("UIGame/ButtonPlay");
    EXPECT_THAT(TakeEvents("qx_end_lev"), ElementsAre(HasSubstr("result=fail behavior=play")));
    EXPECT_THAT(TakeEvents("qx_start_lev"), ElementsAre(HasSubstr("gtin_type=gameLose")));
    ASSERT_TRUE(WaitForScene("GameScene"));
    EXPECT_FALSE(Board().IsGameOver);
}

TEST_F(LossTest, TheRetryPanelShowsTheGoalsGivesToolsAndClosesForHome)
{
    // Kinds and counts pair up by position: kind 3 six times, kind 0 three times, kind 99 nine
    // times. Kind 0 appears as a question mark tile.
    PlayTrial({.goalKinds = "3_0_99", .goalCounts = "6_3_9"});
    UIGame::ShowRetry();
    Wait(kMoment);
    std::vector<std::string> goals;
    for (const TaskIcon* icon : Get("UIGame").FindAllInTree<TaskIcon>(Search::ActiveOnly))
        goals.push_back(icon->Object().FindDescendant("Face")->Get<Image>().Sprite()->Name() + " " +
                        icon->Object().FindInTree<Text>()->GetText());
    EXPECT_THAT(goals, ElementsAre("tile_season01_3 6", "tile_question 3", "S01 9"));

    Player().UseUndoTool();
    Tap("UIGame/ButtonAd");
    TapAndWait("UIGame/ButtonAd");
    // Reads the three counts side by side. The tool used above stays one behind the others, and a
    // second grant from the double tap would raise the numbers further.
    EXPECT_EQ(TextOf("Tool1Text") + TextOf("Tool2Text") + TextOf("Tool3Text"), "344");

    TapAndWait("UIGame/ButtonClose");
    EXPECT_THAT(TakeEvents("qx_end_lev"), ElementsAre(HasSubstr("result=fail behavior=close")));
    EXPECT_TRUE(WaitForScene("StoreScene"));
}

TEST_F(LossTest, ThePausePanelCoversTheBoardAndLetsThePlayerGoOnOrGiveUp)
{
    PlayTrial();
    TapAndWait("Pause");
    EXPECT_FALSE(IsTappable(Board().BoardTiles().front()->Object()));
    Tap("UILoseLife/ButtonPlay");
    // Give Up is tapped while the panel closes after Play and must be ignored; otherwise the first
    // event below would not stand alone before the second pause.
    TapAndWait("ButtonGiveUp");
    EXPECT_FALSE(IsShown("UILoseLife") || Hub().InOpenUI || LoadingScene::Loading());

    TapAndWait("Pause");
    Tap("ButtonGiveUp");
    EXPECT_THAT(TakeEvents("qx_lev_backhome"), ElementsAre("behavior=goon", "behavior=giveup"));
    // An empty value still leaves its key, so the text has a space right after the equals sign.
    EXPECT_THAT(TakeEvents("qx_end_lev"), ElementsAre(HasSubstr("result=incomplete behavior= ")));
    EXPECT_TRUE(WaitForScene("StoreScene"));
}

TEST_F(LossTest, ThePlainLosePanelStartsTheLevelAgain)
{
    PlayTrial();
    Show<UILose>();
    Tap("UILose/Button");
    EXPECT_TRUE(LoadingScene::Loading());
    EXPECT_EQ(LoadingScene::NextScene(), "GameScene");
}

TEST_F(LossTest, TheBoomStrikesOnlyAfterItsAd)
{
    PlayTrial({.isSpecial = true, .boomOfferSeconds = 8});
    ASSERT_TRUE(WaitUntil([this] { return IsShown("UIGetBoom"); }));
    Wait(kMoment);
    TapAndWait("UIGetBoom/ButtonClose", 1);
    EXPECT_FALSE(Board().IsUseBoom);

    // Opened by hand this time, as the level's own offer has already come and been closed.
    Show<UIGetBoom>();
    TapAndWait("UIGetBoom/ButtonAd");
    EXPECT_FALSE(Board().UseBoom);
    // The strike is not part of the ad's answer but follows it, and is done 1.6 seconds after the
    // tap.
    Wait(1);
    EXPECT_TRUE(Board().IsUseBoom);
    EXPECT_FALSE(IsShown("UIGetBoom"));
}

} // namespace
} // namespace larkspur
