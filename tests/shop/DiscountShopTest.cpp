/*
 * Buys the discount bundle through the scripted store and compares three things: what the player
 * owns, what the screen shows and which events are tracked. A purchase is granted first and shown
 * afterwards, so the tests look at the balance and at the bar separately. OpenShop() goes home
 * under a channel tag, which decides the product id that is bought. The last test covers the wheel
 * that can follow when the shop is closed.
 */
#include "shop/ShopTest.h"

#include "engine/storage/Store.h"
#include "shop/Bundle.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class DiscountShopTest : public ShopTest
{
protected:
    void OpenShop(std::string appTag = {})
    {
        Arrive(std::move(appTag));
        TapAndWait("DiscountShopButton");
    }
};

TEST_F(DiscountShopTest, APurchaseIsSavedAtOnceAndThenShown)
{
    OpenShop();
    EXPECT_EQ(TextOf("UIDiscountShop/DiscountDes"), "75% off");
    EXPECT_EQ(TextOf("Price"), "$2.99");
    // 75% off leaves a quarter: 11.96 / 4 = 2.99.
    EXPECT_EQ(TextOf("OriginPrice"), "$11.96");
    EXPECT_EQ(TextOf("UnlimitTime"), "60 min");
    const int crystals = Player().GetCrystalNumber();
    const int undos = Player().GetUndoToolCount();

    TapAndWait("ButtonIapBuy");
    EXPECT_THAT(Sdk().ownedProducts, ElementsAre("com.example.larkspur.sale_store"));
    EXPECT_EQ(Player().GetCrystalNumber(), crystals + Bundle().Drill);
    EXPECT_EQ(Player().GetUndoToolCount(), undos + Bundle().UndoCount);
    // The span runs down while the test waits, hence the tolerance.
    EXPECT_NEAR(Player().GetUnLimitTimeSpan(), Bundle().UnlimitLifeTime, 2);
    // The crystals are already granted, but the bar keeps the old number until the show has
    // played.
    EXPECT_EQ(TextOf("DrillNumber"), std::to_string(crystals));
    EXPECT_FALSE(IsShown("ButtonIapBuy") || IsTappable("UIDiscountShop/ButtonClose") || IsShown("DiscountShopPoint"));
    EXPECT_THAT(TakeEvents("qx_Iap_buy_itembag"), ElementsAre("iapId=SaleStore state=1"));

    Wait(8);
    EXPECT_EQ(TextOf("DrillNumber"), std::to_string(crystals + Bundle().Drill));
    EXPECT_TRUE(IsShown("HeartUnLimitIcon") && IsTappable("GameButton"));
    EXPECT_FALSE(IsShown("UIDiscountShop") || IsShown("HeartIconFly") || Hub().InOpenUI);

    Restart();
    ASSERT_TRUE(WaitForScene("StoreScene"));
    Wait(2);
    EXPECT_FALSE(IsShown("DiscountShopPoint"));
}

TEST_F(DiscountShopTest, AFailedPurchaseGrantsNothingAndCanBeRepeated)
{
    OpenShop("EN_iOS");
    const int crystals = Player().GetCrystalNumber();
    Sdk().storeSucceeds = false;
    TapAndWait("ButtonIapBuy");
    EXPECT_EQ(Player().GetCrystalNumber(), crystals);
    EXPECT_FALSE(IsBundleBought());
    EXPECT_THAT(TakeEvents("qx_Iap_buy_itembag"), ElementsAre("iapId=SaleStore state=0"));

    Sdk().storeSucceeds = true;
    ASSERT_TRUE(WaitUntil([this] { return IsTappable("ButtonIapBuy"); }, 1)); // the waiting overlay has to fade
    TapAndWait("ButtonIapBuy");
    EXPECT_THAT(Sdk().ownedProducts, ElementsAre("com.example.larkspur.sale_store.ios"));
}

TEST_F(DiscountShopTest, APurchaseThatOutlastsTheSceneIsGrantedAndShortensNoWindow)
{
    OpenShop();
    const int longer = 2 * Bundle().UnlimitLifeTime;
    Player().SetUnLimitTimeSpan(longer);
    // The answer takes 5 seconds and so arrives after the change of scene; the wait of 6 covers
    // it.
    Sdk().storeSeconds = 5;
    Tap("ButtonIapBuy");
    LoadingScene::GotoScene("GameScene");
    Wait(6);
    EXPECT_TRUE(IsBundleBought());
    // Replacing the span by the bundle's own would halve it. The margin of 10 allows for the time
    // that passes meanwhile.
    EXPECT_GT(Player().GetUnLimitTimeSpan(), longer - 10);
}

TEST_F(DiscountShopTest, ClosingOpensTheWheelOnceARunFromItsLevelOn)
{
    OpenShop();
    // With the flag cleared, only the level can hold the wheel back at the first closing.
    Hub().IsPopOutRoll = false;
    TapAndWait("UIDiscountShop/ButtonClose");
    EXPECT_FALSE(IsShown("UIDiscountShop") || IsShown("UITurnTable") || Hub().InOpenUI);

    // The wheel's own level already counts, so the limit is inclusive.
    Store::SetInt("ShowLevel", Hub().Parameters().OpenRollLv);
    TapAndWait("DiscountShopButton");
    TapAndWait("UIDiscountShop/ButtonClose", 2 * kMoment);
    EXPECT_TRUE(Hub().InOpenUI);
    EXPECT_THAT(TakeEvents("qx_turn_intype"), ElementsAre("type=0"));

    TapAndWait("UITurnTable/ButtonClose", 2 * kMoment);
    TapAndWait("DiscountShopButton");
    TapAndWait("UIDiscountShop/ButtonClose");
    EXPECT_FALSE(IsShown("UITurnTable"));
    // The level still qualifies, but the wheel has already popped out in this run.
    EXPECT_THAT(TakeEvents("qx_turn_intype"), IsEmpty());
}

} // namespace
} // namespace larkspur
