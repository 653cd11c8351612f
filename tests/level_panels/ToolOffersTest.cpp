/*
 * Checks the shop that opens when a tool without stock is tapped, and the free tool offered for an
 * ad when that shop is closed. The helpers empty a tool's stock and carry a purchase through to
 * its answer. The tests compare the scripted store's products, the tool stock and the events, for
 * successful, failed, repeated and switched-off purchases.
 */
#include "level_panels/PanelTest.h"

#include "board/BoardTool.h"
#include "core/Application.h"
#include "data/tables/ToolShopTemplate.h"
#include "support/LoopbackServer.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class ToolOffersTest : public PanelTest
{
protected:
    // The stock has to reach zero first, since a tap on a stocked tool would use it instead of
    // opening the shop.
    void TapEmpty(const BoardTool& tool)
    {
        while (tool.Stock() > 0)
            tool.Use();
        TapAndWait(tool.button);
    }

    void Buy(const std::string& row)
    {
        Tap(row + "/Button");
        // The waiting dialog stands for an open purchase; once it is gone the store has answered,
        // with success or without.
        ASSERT_TRUE(WaitUntil([this] { return !IsShown("WaittingDialog"); }));
    }
};

TEST_F(ToolOffersTest, EveryToolHasThreeSoundPacks)
{
    PlayLevel();
    std::map<std::string, std::vector<int>> rows;
    for (const ToolShopTemplate* pack : ToolShopTemplate::Lis())
    {
        rows[pack->ToolType].push_back(pack->SortOrder);
        EXPECT_THAT(pack->key, HasSubstr(pack->ToolType));
        // Both product ids must be known to the app, whichever platform this build runs for.
        EXPECT_TRUE(App().IapProdcutsMap().contains(pack->EN_GP_ProductId)) << pack->key;
        EXPECT_TRUE(App().IapProdcutsMap().contains(pack->EN_iOS_ProductId)) << pack->key;
        // The list of bought packs is searched as one text.
        for (const ToolShopTemplate* other : ToolShopTemplate::Lis())
            EXPECT_EQ(Contains(other->key, pack->key), other == pack) << pack->key;
    }
    // The rows are not sorted here, so this also fixes their order in the table. A tool without
    // packs yields an empty list and fails.
    for (const char* tool : {"Tips", "Undo", "Remap"})
        EXPECT_THAT(rows[tool], ElementsAre(1, 2, 3)) << tool;
}

TEST_F(ToolOffersTest, APackIsBoughtOnceAndNoOtherWhileTheShopCloses)
{
    PlayLevel();
    TapEmpty(kUndoTool);
    EXPECT_THAT(TakeEvents("qx_toolstore_open"), ElementsAre("type=undo"));
    EXPECT_FALSE(IsShown("Item1/Discount"));
    EXPECT_THAT(TextOf("Item3/DiscountDes"), HasSubstr("40%"));

    Buy("Item3");
    // Tapped while the shop closes after the first purchase. The single owned product and single
    // event show that no second purchase began.
    TapAndWait("Item1/Button", 1.5);
    EXPECT_THAT(Sdk().ownedProducts, ElementsAre("com.example.larkspur.undo_3"));
    EXPECT_THAT(TakeEvents("qx_toolstore_buy"), ElementsAre("iapId=Undo3 state=1"));
    EXPECT_EQ(TextOf("UndoNumber"), "20");
    EXPECT_FALSE(IsShown("UIBuyTool") || IsShown("UIGetTool"));

    TapEmpty(kUndoTool);
    EXPECT_TRUE(IsTappable("Item1/Button"));
    // A bought pack shows a grey button in place of the normal one, and tapping it neither sells
    // nor gives anything.
    TapAndWait("Item3/ButtonGray");
    EXPECT_EQ(kUndoTool.Stock(), 0);
    EXPECT_EQ(Sdk().ownedProducts.size(), 1u);
}

TEST_F(ToolOffersTest, AnIosBuildAsksForItsOwnProduct)
{
    // The tag picks the column of product ids, which is why the product bought below ends in ios.
    PlayLevel([] {}, "EN_iOS");
    TapEmpty(kTipsTool);
    Buy("Item2");
    EXPECT_THAT(Sdk().ownedProducts, ElementsAre("com.example.larkspur.tips_2.ios"));
    EXPECT_EQ(kTipsTool.Stock(), 8);
}

TEST_F(ToolOffersTest, AFailedPurchaseGivesNothingAndClosingOffersOneToolForAnAd)
{
    PlayLevel();
    Sdk().storeSucceeds = false;
    // The names on the panel differ from those in code: the remap tool is shown as Shuffle and the
    // tips tool as Hint.
    const std::pair<const BoardTool*, const char*> cases[] = {
        {&kRemapTool, "Shuffle"}, {&kUndoTool, "Undo"}, {&kTipsTool, "Hint"}};
    for (const auto& [tool, name] : cases)
    {
        TapEmpty(*tool);
        Buy("Item1");
        EXPECT_THAT(TakeEvents("qx_toolstore_buy"), ElementsAre(HasSubstr("state=0")));
        // Twice the usual wait, for the shop to go and the ad offer to come.
        TapAndWait("UIBuyTool/ButtonClose", 2 * kMoment);
        EXPECT_EQ(TextOf("ToolName"), name);

        // A skipped ad gives nothing and keeps the panel open, so the same button can be tapped
        // again.
        Sdk().ads = ScriptedSdk::AdOutcome::Skip;
        TapAndWait("ButtonFree");
        EXPECT_EQ(tool->Stock(), 0);
        Sdk().ads = ScriptedSdk::AdOutcome::Reward;
        TapAndWait("ButtonFree");
        TapAndWait("ButtonFree"); // the panel is closing
        EXPECT_EQ(tool->Stock(), 1);
        EXPECT_FALSE(IsShown("UIGetTool"));
    }
}

TEST_F(ToolOffersTest, TheShopStaysClosableWhilePurchasesAreSwitchedOff)
{
    LoopbackServer server;
    server.Serve("/api/game/v1/config/cloudconfig/com.example.larkspur", {R"({"iap": false})"});
    // Must be set before PlayLevel launches the app. The arrangement then waits for the
    // connection, so the switch is known before the board loads.
    setenv("LARKSPUR_CONFIG_URL", server.Url("/").c_str(), 1);
    PlayLevel([this] { WaitOnline(*this); });
    // The environment belongs to the whole process, and later tests must not ask a server that has
    // gone.
    unsetenv("LARKSPUR_CONFIG_URL");

    TapEmpty(kTipsTool);
    // Returns although nothing is sold, which shows that no waiting dialog is left blocking the
    // shop.
    Buy("Item1");
    EXPECT_EQ(kTipsTool.Stock(), 0);
    EXPECT_TRUE(IsTappable("UIBuyTool/ButtonClose"));
}

} // namespace
} // namespace larkspur
