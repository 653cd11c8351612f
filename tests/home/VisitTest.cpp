// What a visit begins with, and the head-up display.
#include "core/GameManager.h"
#include "data/tables/DiscountShopTemplate.h"
#include "engine/scene/Scenes.h"
#include "home/HomeTest.h"
#include "support/LoopbackServer.h"

namespace larkspur
{
namespace
{

// Adds a second visit within the same run, which differs from RestartHome because the game keeps
// running and remembers which panels have popped up.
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
        // If both panels were open the result would be "shopwheel", which matches no expectation,
        // so this also checks that they come one at a time.
        return std::string(IsShown("UIDiscountShop") ? "shop" : "") + (IsShown("UITurnTable") ? "wheel" : "");
    }
};

TEST_F(VisitTest, TheShopAndThenTheWheelPopUpOnceARun)
{
    // `visits` holds the pop-up expected on each successive visit. On sale, the first visit brings
    // the shop, the second the wheel and the third nothing; once the goods are bought, the wheel
    // moves up to the first visit.
    const struct
    {
        const char* name;
        LaunchOptions options;
        std::vector<std::string> visits;
        bool hasEntry;
    } cases[] = {
        {"a beginner", {}, {"", ""}, true},
        {"old enough for the wheel but not for the sale", {.saved = {{"ShowLevel", 5}}}, {"", ""}, true},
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
    // The sale is marked as bought so that the shop does not take the first visit from the wheel.
    // The saved index 6 must be back at 0, with 6 turns left.
    ArriveBefore("0101003", {.saved = {{"ShowLevel", 50}, {"DiscountGoods", "SaleStore"}, {"TurnTable", 6}}});
    EXPECT_EQ(Player().GetTurnTableIndex(), 0);
    EXPECT_THAT(TextOf("UITurnTable/LeftCount"), testing::HasSubstr("6"));
    EXPECT_TRUE(IsShown("RollPoint"));

    Player().SetTurnTableIndex(6);
    // Makes the next visit count as a later one in the run, so the used-up wheel stays as it is
    // and cannot be rolled.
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
        // The settings have a close button with a name of its own; the other panels are closed by
        // path, such as "UILife/ButtonClose".
        TapWhenReady(IsShown("UISetting") ? "SettingClose" : std::string(panel) + "/ButtonClose");
        Wait(1);
    }
}

TEST_F(VisitTest, TheDisplayTakesNoTapsOnItsWayOut)
{
    ArriveBefore("0101003");
    Tap("DecorateButton");
    // No wait between the two taps: the second one falls while the display is still leaving and
    // must be ignored.
    Tap("GameButton");
    EXPECT_FALSE(IsShown("UIGame"));
}

TEST_F(VisitTest, TheFirstGuideThatIsNotSwitchedOffRemotelyShows)
{
    // Each case switches off one more guide, in the order in which they are played. With the first
    // two off, the third lifts the task button again; with all three off, nothing is lifted.
    const std::pair<const char*, std::string> cases[] = {
        {"{}", "TaskButtonPoint"},
        {R"({"guide_task01": false})", "GameButtonPoint"},
        {R"({"guide_task01": false, "guide_lev1": false})", "TaskButtonPoint"},
        {R"({"guide_task01": false, "guide_lev1": false, "guide_task02": false})", ""},
    };
    LoopbackServer server;
    for (const auto& [switches, lifted] : cases)
    {
        SCOPED_TRACE(switches);
        server.Serve("/api/game/v1/config/cloudconfig/com.example.larkspur", {switches});
        // The address has to be set before the launch and is cleared again once the game is
        // online, because the environment outlives this test.
        setenv("LARKSPUR_CONFIG_URL", server.Url().c_str(), 1);
        // The opening counts as played and no guide as finished, so the guides alone decide what
        // shows.
        Launch({.saved = {{"StoryId", "Player0101,1"}, {"Guide", ""}}});
        WaitOnline(*this);
        setenv("LARKSPUR_CONFIG_URL", "", 1);
        WaitForHome();
        // Both groups are checked in each case, so a guide that lifts the wrong button, or both,
        // fails.
        for (const std::string group : {"TaskButtonPoint", "GameButtonPoint"})
            EXPECT_EQ(IsShown("GuideMaskPoint/" + group), group == lifted) << group;
    }
}

TEST_F(VisitTest, AnOpeningDoesNotHideTheTaskButtonWithTheVeil)
{
    // No story is saved, so the opening plays and covers the home; the task button has to be
    // usable once it is over.
    Launch({.saved = {{"Guide", "Guide_MainTask,Guide_PlayGame"}}});
    WaitForHome();
    PlayOn();
    EXPECT_TRUE(IsTappable("TaskButton"));
}

} // namespace
} // namespace larkspur
