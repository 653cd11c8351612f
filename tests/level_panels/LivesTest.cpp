/*
 * Checks the panel that a player without lives meets, both from the board's retry panel and from
 * home. Two helpers bring the game to zero lives; the tests then tap the panel's buttons, let its
 * shows run and read player data, texts and analytics events. On the board the panel leads back to
 * the retry or away to the home scene, while at home it stays open and follows the life count.
 */
#include "level_panels/PanelTest.h"

#include "level_panels/UIGame.h"
#include "level_panels/UILife.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class LivesTest : public PanelTest
{
protected:
    // By way of the retry panel's Play.
    void RunOutOnTheBoard()
    {
        // Lives are spent after play has begun, so the level starts normally and the retry's Play
        // then finds none left.
        PlayLevel();
        SpendAllLives();
        UIGame::ShowRetry();
        Wait(kMoment);
        TapAndWait("UIGame/ButtonPlay");
        ASSERT_TRUE(IsShown("UILife") && !IsShown("UIGame") && !LoadingScene::Loading());
    }

    // Sets guide, lives and unlimited time before the home scene loads. Saving the play guide as
    // done keeps it from lifting Play out of the level panel.
    void GoHomeWithoutLives(int unlimitedSeconds = 0)
    {
        GoHome([=] {
            Hub().SaveGuide(EnumGuidePoint::Guide_PlayGame);
            SpendAllLives();
            Player().SetUnLimitTimeSpan(unlimitedSeconds);
        });
    }
};

TEST_F(LivesTest, OnTheBoardClosingWithoutALifeLeavesForHome)
{
    RunOutOnTheBoard();
    EXPECT_EQ(TextOf("LifeValue"), "0");
    Tap("UILife/ButtonClose");
    EXPECT_THAT(TakeEvents("qx_life_open"), ElementsAre("getin_type=1 behavior=close"));
    EXPECT_TRUE(WaitForScene("StoreScene"));
}

TEST_F(LivesTest, OnTheBoardAnAdGivesALifeAndLeadsBackToTheRetry)
{
    RunOutOnTheBoard();
    TapAndWait("UILife/ButtonAd", 3);
    EXPECT_EQ(Player().GetLifeCount(), 1);
    EXPECT_THAT(TakeEvents("qx_life_open"), ElementsAre("getin_type=1 behavior=rvLife"));
    EXPECT_FALSE(IsShown("UILife"));
    EXPECT_TRUE(IsTappable("UIGame/ButtonPlay"));
}

TEST_F(LivesTest, ARefillIsPaidOnceAndSurvivesQuittingDuringTheShow)
{
    RunOutOnTheBoard();
    Player().AddCrystal(100, "test", false);
    // Read after the gift, so a second charge from the double tap below would leave less than
    // this.
    const int left = Player().GetCrystalNumber() - Hub().Parameters().FullLifeCost;
    Tap("ButtonBuy");
    TapAndWait("ButtonBuy");
    // The panel still shows the old count, although lives and price are already booked; the
    // restart checks exactly that.
    EXPECT_EQ(TextOf("LifeValue"), "0");

    Restart();
    Step();
    EXPECT_EQ(Player().GetCrystalNumber(), left);
    EXPECT_EQ(Player().GetLifeCount(), 5);
}

TEST_F(LivesTest, ARefillsLateStepsDoNotReopenWhatThePlayerHasClosed)
{
    RunOutOnTheBoard();
    Tap("ButtonBuy");
    // The two waits add up to 3.9 seconds, enough for the refill's late steps to run after both
    // panels were closed. Its event follows the one for closing.
    TapAndWait("UILife/ButtonClose", 2.9);
    TapAndWait("UIGame/ButtonClose", 1);
    EXPECT_THAT(TakeEvents("qx_life_open"), ElementsAre(HasSubstr("close"), HasSubstr("drillLife")));
    EXPECT_TRUE(WaitForScene("StoreScene"));
}

TEST_F(LivesTest, OnTheBoardPlayOpensTheRetryWhichNeedsNoLifeWhileTheyAreUnlimited)
{
    RunOutOnTheBoard();
    Player().SetUnLimitTimeSpan(60);
    Board().RefreshTime();
    TapAndWait("UILife/ButtonPlay");
    Tap("UIGame/ButtonPlay");
    EXPECT_TRUE(LoadingScene::Loading());
    EXPECT_THAT(TakeEvents("qx_start_lev"), ElementsAre(HasSubstr("gtin_type=gameLose")));
}

TEST_F(LivesTest, TooFewCrystalsLeadToTheCrystalOfferAndBack)
{
    RunOutOnTheBoard();
    // Leaves exactly one crystal, so the balance of 1 at the end shows that nothing was charged.
    Player().CostCrystal(Player().GetCrystalNumber() - 1, "test");
    TapAndWait("ButtonBuy");
    EXPECT_FALSE(IsShown("UILife"));
    TapAndWait("UIGetRes/ButtonClose", 2 * kMoment);
    EXPECT_TRUE(IsTappable("ButtonBuy"));
    EXPECT_EQ(Player().GetCrystalNumber(), 1);
    EXPECT_EQ(Player().GetLifeCount(), 0);
}

TEST_F(LivesTest, AtHomeThePanelStaysAndFollowsTheLivesUpToPlay)
{
    GoHomeWithoutLives();
    TapAndWait("PlayerResHeart");
    TapAndWait("UILife/ButtonAd");
    EXPECT_EQ(TextOf("LifeValue"), "1");
    EXPECT_THAT(TextOf("TextTimeA"), testing::StartsWith("19:"));

    TapAndWait("ButtonBuy", 2.2);
    EXPECT_EQ(TextOf("LifeValue"), "5");
    EXPECT_FALSE(IsShown("ImageTimeA"));
    // The button may outlast the new count for a moment, but 3.2 seconds after the tap it has to
    // be gone.
    Wait(1);
    EXPECT_FALSE(IsShown("ButtonBuy"));
    TapAndWait("UILife/ButtonPlay");
    Tap("UIGame/ButtonPlay");
    EXPECT_THAT(TakeEvents("qx_start_lev"), ElementsAre(HasSubstr("gtin_type=home")));
    EXPECT_TRUE(TakeEvents("qx_end_lev").empty());
    EXPECT_TRUE(WaitForScene("GameScene"));
}

TEST_F(LivesTest, AtHomePlayWithoutALifeOpensThePanelWhichTheHeartDoesNotOpenAgain)
{
    GoHomeWithoutLives();
    TapAndWait("GameButtonPoint/GameButton");
    TapAndWait("UIGame/ButtonPlay", 1);
    // If this tap opened a second panel, one close would not be enough and the last check would
    // fail.
    TapAndWait("PlayerResHeart");
    TapAndWait("UILife/ButtonClose");
    EXPECT_THAT(TakeEvents("qx_life_open"), ElementsAre("getin_type=1 behavior=close"));
    EXPECT_FALSE(IsShown("UILife") || IsShown("UIGame") || Hub().InOpenUI || LoadingScene::Loading());
}

TEST_F(LivesTest, ReopeningDuringARefillsShowDoesNotSellASecond)
{
    GoHomeWithoutLives();
    TapAndWait("PlayerResHeart");
    Tap("ButtonBuy");
    TapAndWait("UILife/ButtonClose");
    TapAndWait("PlayerResHeart");
    EXPECT_TRUE(IsShown("UILife/ButtonPlay") && !IsShown("ButtonBuy"));
}

TEST_F(LivesTest, TheViewChangesWhenUnlimitedLivesEnd)
{
    // The 15 seconds start before the scene loads, so the load, the 2 seconds in GoHome and the
    // 0.6 after the tap have already used up part of them when the wait of 10 begins.
    GoHomeWithoutLives(15);
    TapAndWait("PlayerResHeart");
    EXPECT_TRUE(IsShown("PointTime") && !IsShown("ButtonBuy"));
    Wait(10);
    EXPECT_TRUE(!IsShown("PointTime") && IsShown("ButtonBuy"));
}

// Uses the base fixture, because the way home in LivesTest saves the play guide as done.
TEST_F(PanelTest, ThePlayGuideLiftsPlayOnlyOutOfAnOpenPanel)
{
    GoHome();
    TapAndWait("GameButtonPoint/GameButton", 0.4);
    // Closed after 0.4 seconds, the panel must drop its pending guide. The extra second goes past
    // 1.1, by which time the guide is up in the second half.
    TapAndWait("UIGame/ButtonClose", 1);
    EXPECT_FALSE(IsShown("GuideMaskPoint") || IsShown("Point4"));

    TapAndWait("GameButtonPoint/GameButton", 1.1);
    EXPECT_TRUE(IsShown("Point4"));
    EXPECT_FALSE(IsTappable("UIGame/ButtonClose"));
    Tap("GuideMaskPoint/ButtonPlay");
    EXPECT_TRUE(WaitForScene("GameScene"));
}

} // namespace
} // namespace larkspur
