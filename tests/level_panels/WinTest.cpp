#include "level_panels/PanelTest.h"

#include "data/tables/LevelTemplate.h"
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
    const std::pair<float, float> cases[] = {{0, 1.5f}, {65, 1.5f},  {-65, 1.5f}, {65.1f, 2}, {180, 2},
                                             {-180, 2}, {180.1f, 3}, {-370, 3},   {371, 1}};
    for (const auto& [x, rate] : cases)
        EXPECT_EQ(RateAt(rates, x), rate) << x;
    EXPECT_THROW(ParseWinRates("5,3"), std::runtime_error);
}

TEST(WinRewardTest, KindOneIsGoldAndTheLastEntryOfAKindHolds)
{
    const WinReward both = WinReward::Parse("3_5,1_50,4_7");
    EXPECT_EQ(both.gold, 50);
    EXPECT_EQ(both.crystals, 7);
    EXPECT_FALSE(WinReward::Parse("1_50").crystals);
    EXPECT_FALSE(WinReward::Parse("").gold);
    for (const char* cell : {"1", "1_x", "1_2.5", "1_50,"})
        EXPECT_THROW(WinReward::Parse(cell), std::runtime_error) << cell;
}

class WinTest : public PanelTest
{
protected:
    void ShowWin(bool firstWin = false)
    {
        PlayLevel();
        if (!firstWin)
            Hub().SaveGuide(EnumGuidePoint::Guide_PlayGame);
        const WinReward reward = WinReward::Parse(Board().Level().Reward);
        mGold = reward.gold.value();
        mCrystals = reward.crystals.value();
        Show<UIWin>();
    }

    void AskForAdAt(float pointerX)
    {
        UIWin::Instance()->StartMove = false;
        Get("mult").SetLocalX(pointerX);
        Tap("UIWin/ButtonAd");
    }

    int mGold = 0;
    int mCrystals = 0;
};

TEST_F(WinTest, ThePointerSweepsOverEveryZoneAndThePreviewFollows)
{
    ShowWin();
    std::set<std::string> zones;
    for (int frame = 0; frame < 120; ++frame, Step())
    {
        const float x = Get("mult").LocalPosition().x;
        ASSERT_LT(std::abs(x), 285);
        const std::string label = fmt::format("Nub{}", 1 + (x >= -180) + (x >= -65) + (x > 65) + (x > 180));
        ASSERT_EQ(TextOf("ButtonAdNumber"), std::to_string(std::stoi(TextOf(label)) * mCrystals)) << x;
        zones.insert(label);
    }
    EXPECT_EQ(zones.size(), 5u);
}

TEST_F(WinTest, AnAdMultipliesOnceAndNextPaysOnce)
{
    ShowWin();
    const int gold = Player().GetGoldNumber() + mGold;
    const int crystals = Player().GetCrystalNumber() + 5 * mCrystals;
    Player().AddLevelFailTimes();
    SpendAllLives();

    AskForAdAt(0);
    EXPECT_FALSE(IsShown("UIWin/ButtonClose"));
    Wait(kMoment);
    TapAndWait("UIWin/ButtonAd", 1.5);
    EXPECT_EQ(TextOf("RewardDirllNumber"), fmt::format("+{}", 5 * mCrystals));

    Tap("NextLevel");
    Tap("ButtonReturn");
    TapAndWait("NextLevel", 3);
    EXPECT_EQ(Player().GetGoldNumber(), gold);
    EXPECT_EQ(Player().GetCrystalNumber(), crystals);
    EXPECT_EQ(TextOf("UIWin/MoneyNumber"), std::to_string(gold));
    EXPECT_EQ(TextOf("UIWin/DrillNumber"), std::to_string(crystals));
    EXPECT_THAT(TakeEvents("qx_end_lev"),
                ElementsAre(fmt::format("play_lev=2 result=success behavior=next multipleDrill=5 levelEndMoney={} "
                                        "levelEndDrill={} failTimes=1 lifeNub=1",
                                        mGold, 5 * mCrystals)));

    ASSERT_TRUE(WaitUntil(LoadingScene::Loading, 0.6));
    ASSERT_TRUE(WaitForScene("GameScene"));
    EXPECT_EQ(Board().Level().key, "2");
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
    EXPECT_THAT(TakeEvents("qx_end_lev"),
                ElementsAre(fmt::format("play_lev=2 result=success behavior=back multipleDrill=2 levelEndMoney={} "
                                        "levelEndDrill={} failTimes=0",
                                        mGold, mCrystals)));
    EXPECT_TRUE(WaitForScene("StoreScene"));
}

} // namespace
} // namespace larkspur
