// What a visit begins with, and the head-up display.
#include "core/GameManager.h"
#include "data/tables/DiscountShopTemplate.h"
#include "engine/scene/Scenes.h"
#include "home/HomeTest.h"

namespace larkspur
{
namespace
{

class VisitTest : public HomeTest
{
protected:
    void VisitAgain()
    {
        LoadScene(std::string(kHomeScene));
        WaitForHome();
    }

    std::string PopUps() const
    {
        return std::string(IsShown("UIDiscountShop") ? "shop" : "") + (IsShown("UITurnTable") ? "wheel" : "");
    }
};

TEST_F(VisitTest, TheShopAndThenTheWheelPopUpOnceARun)
{
    const struct
    {
        const char* name;
        LaunchOptions options;
        std::vector<std::string> visits;
        bool hasEntry;
    } cases[] = {
        {"a beginner", {}, {"", ""}, true},
        {"on sale", {.saved = {{"ShowLevel", 50}}}, {"shop", "wheel", ""}, true},
        {"bought", {.saved = {{"ShowLevel", 50}, {"DiscountGoods", "SaleStore"}}}, {"wheel", ""}, false},
        {"no purchases",
         {.appTag = "cn_jq", .saved = {{"ShowLevel", 50}, {"MessageAgree_agreed", 1}}},
         {"wheel", ""},
         false},
    };
    for (const auto& [name, options, visits, hasEntry] : cases)
    {
        SCOPED_TRACE(name);
        ArriveBefore("0101003", options);
        for (const std::string& expected : visits)
        {
            EXPECT_EQ(PopUps(), expected);
            EXPECT_EQ(IsShown("DiscountShopPoint"), hasEntry);
            VisitAgain();
        }
    }
}

TEST_F(VisitTest, AUsedUpWheelIsRefilledBeforeItPopsUpButOnlyAtTheStartOfARun)
{
    ArriveBefore("0101003", {.saved = {{"ShowLevel", 50}, {"DiscountGoods", "SaleStore"}, {"TurnTable", 6}}});
    EXPECT_EQ(Player().GetTurnTableIndex(), 0);
    EXPECT_THAT(TextOf("UITurnTable/LeftCount"), testing::HasSubstr("6"));
    EXPECT_TRUE(IsShown("RollPoint"));

    Player().SetTurnTableIndex(6);
    Hub().IsFirstIn = false;
    VisitAgain();
    EXPECT_FALSE(IsShown("RollPoint"));
}

TEST_F(VisitTest, EachButtonOpensItsPanel)
{
    ArriveBefore("0101003");
    for (const auto& [button, panel] : {std::pair{"SettingButton", "UISetting"},
                                        {"PlayerResHeart", "UILife"},
                                        {"DiscountShopButton", "UIDiscountShop"},
                                        {"RollButton", "UITurnTable"},
                                        {"TaskButton", "UITaskBoard"},
                                        {"GameButton", "UIGame"}})
    {
        TapWhenReady(button);
        EXPECT_TRUE(IsShown(panel)) << button;
        TapWhenReady(IsShown("UISetting") ? "SettingClose" : std::string(panel) + "/ButtonClose");
        Wait(1);
    }
}

TEST_F(VisitTest, TheDisplayTakesNoTapsOnItsWayOut)
{
    ArriveBefore("0101003");
    Tap("DecorateButton");
    Tap("GameButton");
    EXPECT_FALSE(IsShown("UIGame"));
}

TEST_F(VisitTest, AnOpeningDoesNotHideTheTaskButtonWithTheVeil)
{
    Launch({.saved = {{"Guide", "Guide_MainTask,Guide_PlayGame"}}});
    WaitForHome();
    PlayOn();
    EXPECT_TRUE(IsTappable("TaskButton"));
}

} // namespace
} // namespace larkspur
