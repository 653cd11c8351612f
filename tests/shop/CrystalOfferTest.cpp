/*
 * Follows a player without lives or crystals from the life panel to the offer of crystals for a
 * watched ad, at home and on the board. AskForLivesWithoutCrystals() needs a running scene and
 * leaves UIGetRes open in place of UILife. The tests then choose the ad's outcome and compare the
 * balance with the number on the bar.
 */
#include "shop/ShopTest.h"

#include "level_panels/UILife.h"

namespace larkspur
{
namespace
{

class CrystalOfferTest : public ShopTest
{
protected:
    static int Reward() { return Hub().Parameters().OriginWatchAdGetCrystal; }

    void AskForLivesWithoutCrystals()
    {
        Player().CostCrystal(Player().GetCrystalNumber(), "");
        SpendAllLives();
        SceneBase::Current()->UpdateRes(0);
        UILife::Create(SceneBase::Current()->PopLayer()).UIAppear();
        Wait(kMoment);
        TapAndWait("UILife/ButtonBuy", 2 * kMoment);
        ASSERT_TRUE(IsShown("UIGetRes") && !IsShown("UILife"));
    }
};

TEST_F(CrystalOfferTest, OnlyAWatchedAdPaysAndTheOpenFlagStaysSetThereAndBack)
{
    Arrive();
    AskForLivesWithoutCrystals();
    EXPECT_TRUE(Hub().InOpenUI);

    Sdk().ads = ScriptedSdk::AdOutcome::Skip;
    TapAndWait("UIGetRes/ButtonAd", 3);
    EXPECT_EQ(Player().GetCrystalNumber(), 0);

    Sdk().ads = ScriptedSdk::AdOutcome::Reward;
    TapAndWait("UIGetRes/ButtonAd");
    // The button is locked while the reward is shown, so no second ad can be started.
    EXPECT_FALSE(IsTappable("UIGetRes/ButtonAd"));
    Wait(4);
    EXPECT_EQ(Player().GetCrystalNumber(), Reward());
    EXPECT_EQ(TextOf("DrillNumber"), std::to_string(Reward()));
    // UILife is back in place of the offer, so the flag may only clear once that panel is closed
    // too.
    EXPECT_TRUE(!IsShown("UIGetRes") && Hub().InOpenUI);

    TapAndWait("UILife/ButtonBuy", 2 * kMoment);
    EXPECT_TRUE(IsTappable("UIGetRes/ButtonAd"));
    TapAndWait("UIGetRes/ButtonClose");
    TapAndWait("UILife/ButtonClose");
    EXPECT_FALSE(Hub().InOpenUI);
}

TEST_F(CrystalOfferTest, AShowCutShortOnTheBoardStillCountsTheBarUp)
{
    PlayLevel();
    AskForLivesWithoutCrystals();
    Tap("UIGetRes/ButtonAd");
    // The balance is paid before the bar has counted up, and closing at this moment cuts the show
    // short.
    ASSERT_TRUE(WaitUntil([] { return Player().GetCrystalNumber() > 0; }));
    TapAndWait("UIGetRes/ButtonClose", 4);
    EXPECT_EQ(TextOf("DrillNumber"), std::to_string(Reward()));
    EXPECT_TRUE(IsTappable("UILife/ButtonBuy"));
}

} // namespace
} // namespace larkspur
