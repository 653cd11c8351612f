/*
 * Checks the win panel and the parsing of its rewards and multipliers. Plain tests cover the
 * parsers and the zones of the moving pointer; the fixture wins a level worth 40 gold and 3
 * crystals and plays through the panel. An ad multiplies the crystals by the zone under the
 * pointer and leaves the gold alone, and leaving the panel pays out and reports once.
 */
#include "level_panels/PanelTest.h"

#include "level_panels/UIWin.h"

#include <set>

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

TEST(WinRewardTest, ThePointersZonesLeaveNoGap)
{
    const WinRates rates = ParseWinRates("1.5,2,3");
    // A border belongs to the inner zone on both sides: 65 and -65 still give 1.5, while 65.1
    // gives 2. Far outside, at 371, the rate falls back to 1.
    const std::pair<float, float> cases[] = {{0, 1.5f}, {65, 1.5f},  {-65, 1.5f}, {65.1f, 2}, {180, 2},
                                             {-180, 2}, {180.1f, 3}, {-370, 3},   {371, 1}};
    for (const auto& [x, rate] : cases)
        EXPECT_EQ(RateAt(rates, x), rate) << x;
    EXPECT_THROW(ParseWinRates("5,3"), std::runtime_error);
}

TEST(WinRewardTest, KindOneIsGoldAndTheLastEntryOfAKindHolds)
{
    // Kinds other than 1 count as crystals here, so 4_7 replaces the 5 from 3_5.
    const WinReward both = WinReward::Parse("3_5,1_50,4_7");
    EXPECT_EQ(both.gold, 50);
    EXPECT_EQ(both.crystals, 7);
    EXPECT_FALSE(WinReward::Parse("1_50").crystals);
    EXPECT_FALSE(WinReward::Parse("").gold);
    // A missing amount, a word, a fraction and a trailing comma are all refused, whereas an empty
    // cell means no reward.
    for (const char* cell : {"1", "1_x", "1_2.5", "1_50,"})
        EXPECT_THROW(WinReward::Parse(cell), std::runtime_error) << cell;
}

class WinTest : public PanelTest
{
protected:
    void ShowWin(bool firstWin = false)
    {
        PlayLevel([] { TrialLevel{.reward = "1_40,2_3"}.Install(); });
        // A first win leaves the play guide open, which makes the panel point the way home.
        if (!firstWin)
            Hub().SaveGuide(EnumGuidePoint::Guide_PlayGame);
        Show<UIWin>();
    }

    void AskForAdAt(float pointerX)
    {
        // Stops the pointer before placing it, or the next frame would move it and the multiplier
        // could not be foretold.
        UIWin::Instance()->StartMove = false;
        Get("mult").SetLocalX(pointerX);
        Tap("UIWin/ButtonAd");
    }
};

TEST_F(WinTest, ThePointerSweepsOverEveryZoneAndThePreviewFollows)
{
    ShowWin();
    std::set<std::string> zones;
    for (int frame = 0; frame < 120; ++frame, Step())
    {
        const float x = Get("mult").LocalPosition().x;
        ASSERT_LT(std::abs(x), 285);
        // Counts the borders passed, from left to right: x = -200 gives Nub1, 0 gives Nub3 and 200
        // gives Nub5. The mix of >= and > keeps each border in the inner zone.
        const std::string label = fmt::format("Nub{}", 1 + (x >= -180) + (x >= -65) + (x > 65) + (x > 180));
        ASSERT_EQ(TextOf("ButtonAdNumber"), std::to_string(std::stoi(TextOf(label)) * 3)) << x;
        zones.insert(label);
    }
    EXPECT_EQ(zones.size(), 5u);
}

TEST_F(WinTest, AnAdMultipliesOnceAndNextPaysOnce)
{
    ShowWin();
    const int gold = Player().GetGoldNumber() + 40;
    // Three crystals times the middle zone's 5.
    const int crystals = Player().GetCrystalNumber() + 15;
    Player().AddLevelFailTimes();
    SpendAllLives();

    AskForAdAt(0);
    EXPECT_FALSE(IsShown("UIWin/ButtonClose"));
    Wait(kMoment);
    // A second ad would multiply again, but the label has to stay at 15.
    TapAndWait("UIWin/ButtonAd", 1.5);
    EXPECT_EQ(TextOf("RewardDirllNumber"), "+15");

    Tap("NextLevel");
    // Return comes after Next and must not change the way out or pay again; the event names next
    // alone.
    Tap("ButtonReturn");
    TapAndWait("NextLevel", 3);
    EXPECT_EQ(Player().GetGoldNumber(), gold);
    EXPECT_EQ(Player().GetCrystalNumber(), crystals);
    EXPECT_EQ(TextOf("UIWin/MoneyNumber"), std::to_string(gold));
    EXPECT_EQ(TextOf("UIWin/DrillNumber"), std::to_string(crystals));
    EXPECT_THAT(TakeEvents("qx_end_lev"),
                ElementsAre("play_lev=2 result=success behavior=next multipleDrill=5 levelEndMoney=40 "
                            "levelEndDrill=15 failTimes=1 lifeNub=1"));

    ASSERT_TRUE(WaitUntil(LoadingScene::Loading, 0.6));
    ASSERT_TRUE(WaitForScene("GameScene"));
    EXPECT_EQ(Player().GetShowLevel(), 3);
    EXPECT_THAT(TakeEvents("qx_start_lev"), ElementsAre(HasSubstr("gtin_type=next")));
}

TEST_F(WinTest, AFailedAdBringsTheOfferBackAndTheFirstWinGuidesHome)
{
    ShowWin(true);
    Sdk().ads = ScriptedSdk::AdOutcome::Skip;
    AskForAdAt(200);
    Wait(kMoment);
    EXPECT_TRUE(UIWin::Instance()->StartMove);
    EXPECT_TRUE(IsTappable("UIWin/ButtonAd"));

    TapAndWait("UIWin/ButtonClose");
    EXPECT_TRUE(IsShown("Point1"));
    EXPECT_FALSE(IsTappable("NextLevel"));
    Tap("ButtonReturn");
    EXPECT_FALSE(IsShown("GuideMaskPoint") || IsShown("Point1"));
    EXPECT_FALSE(Hub().CheckHasGuide(EnumGuidePoint::Guide_PlayGame));
    // multipleDrill carries the 2 of the zone at x = 200, but the crystals stay at 3 because the
    // ad was skipped. On the way back lifeNub is not reported.
    EXPECT_THAT(TakeEvents("qx_end_lev"),
                ElementsAre("play_lev=2 result=success behavior=back multipleDrill=2 levelEndMoney=40 "
                            "levelEndDrill=3 failTimes=0"));
    EXPECT_TRUE(WaitForScene("StoreScene"));
}

} // namespace
} // namespace larkspur
