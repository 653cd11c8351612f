/*
 * Works the settings panel as a player does: the switches, the rows of each channel, restoring
 * purchases and the hidden test tools, and then the rating panel. OpenSettings() arrives home and
 * opens the panel. OpenTestTools() also needs a cloud configuration that allows cheating, which a
 * loopback server supplies while the game starts. Results are read from the player, the save, the
 * tracked events and the screen, since a change in one need not show in the others.
 */
#include "shop/ShopTest.h"

#include "core/Application.h"
#include "core/sound/SampleSound2D.h"
#include "core/tracking/ABTestManager.h"
#include "data/tables/ToolShopTemplate.h"
#include "engine/storage/Store.h"
#include "engine/ui/InputField.h"
#include "shop/Bundle.h"
#include "shop/UIRate.h"
#include "support/LoopbackServer.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public ShopTest
{
protected:
    void OpenSettings(std::string appTag = {})
    {
        // Runs while the game is on its way home. Where a consent message comes up, it has to be
        // confirmed.
        const auto consent = [this] {
            Wait(kMoment);
            if (IsShown("MessageAgree"))
                Tap("MessageAgree/confirm");
        };
        Arrive(std::move(appTag), consent);
        TapAndWait("SettingButton");
    }

    void OpenTestTools()
    {
        LoopbackServer server;
        server.Serve("/api/game/v1/config/cloudconfig/com.example.larkspur", {R"({"cheating": true})"});
        // The address must be in the environment before Arrive() starts the game, and is removed
        // afterwards so that later tests do not ask a server that has gone.
        setenv("LARKSPUR_CONFIG_URL", server.Url("/").c_str(), 1);
        // Waits until the configuration has been received, with the game clock standing still
        // during the request.
        Arrive({}, [this] { WaitOnline(*this); });
        unsetenv("LARKSPUR_CONFIG_URL");

        TapAndWait("SettingButton");
        // Eight taps must not be enough; the ninth, after the check, opens the tools.
        for (int tap = 1; tap < 9; ++tap)
            TapAndWait("SettingShowAd");
        ASSERT_FALSE(IsShown("CheatingPoint"));
        TapAndWait("SettingShowAd");
    }

    void JumpTo(const std::string& level)
    {
        Get("InputFieldJumpAppointLevel").Get<InputField>().SetValue(level);
        TapAndWait("JumpAppointLevel");
    }
};

TEST_F(SettingsTest, TheSwitchesAreSavedAndShownAgainAfterARestart)
{
    OpenSettings();
    EXPECT_FALSE(IsShown("SettingShowAd"));
    // Sound effects, music and vibration, in this order, with true for on.
    const auto switchedOn = [] {
        return std::array{!SampleSound2D::IsSoundEffectMute(), !SampleSound2D::IsBackgroundMute(),
                          App().IsTapticImpactOpened()};
    };
    // The buttons are named after the state they show, so tapping AudioON switches the sound off.
    TapAndWait("AudioON");
    EXPECT_THAT(switchedOn(), ElementsAre(false, true, true));
    TapAndWait("MusicON");
    EXPECT_THAT(switchedOn(), ElementsAre(false, false, true));
    TapAndWait("TapicON");

    Restart();
    ASSERT_TRUE(WaitForScene("StoreScene"));
    Wait(2);
    TapAndWait("SettingButton");
    EXPECT_THAT(switchedOn(), ElementsAre(false, false, false));
    for (const char* name : {"AudioOFF", "MusicOFF", "TapicOFF"})
    {
        TapAndWait(name);
        EXPECT_FALSE(IsShown(name));
    }
    EXPECT_THAT(switchedOn(), ElementsAre(true, true, true));
}

struct ChannelRows
{
    // Also serves as the name of the test, so it may hold only letters, digits and underscores.
    const char* tag;
    float height;
    // The tappable rows, joined by spaces in the order in which the test asks for them; empty when
    // there are none.
    const char* rows;
};

class ChannelRowsTest : public SettingsTest, public testing::WithParamInterface<ChannelRows>
{
};

TEST_P(ChannelRowsTest, TheChannelChoosesTheRowsAndWithThemTheHeight)
{
    OpenSettings(GetParam().tag);
    std::vector<std::string> shown;
    for (const char* row : {"User", "Privacy", "HeathTip", "SettingRestore", "SettingQuit"})
        if (IsTappable(row))
            shown.emplace_back(row);
    EXPECT_EQ(Join(shown, " "), GetParam().rows);
    EXPECT_EQ(Get("UISetting/Frame").Size(), Vec2(532, GetParam().height));
}

// With the prefix left empty, the tests are named after the suite and the tag alone.
INSTANTIATE_TEST_SUITE_P(, ChannelRowsTest,
                         testing::Values(ChannelRows{"desktop", 550, ""},
                                         ChannelRows{"en_gp", 630, "User Privacy SettingRestore"},
                                         ChannelRows{"cn_zvk", 700, "User Privacy HeathTip SettingQuit"}),
                         [](const auto& test) { return test.param.tag; });

TEST_F(SettingsTest, ARestoreGrantsThisStoresProductsOnce)
{
    OpenSettings("en_gp");
    TapAndWait("SettingRestore", 2);
    // Nothing is owned yet, so the restore reports failure.
    EXPECT_THAT(TakeEvents("restoreClick"), ElementsAre("result=false"));

    const ToolShopTemplate& pack = *ToolShopTemplate::Tem("Undo2");
    // The last id belongs to the other store. Its undos are left out of the total below, as this
    // channel must not grant them.
    Sdk().ownedProducts = {Bundle().EN_GP_ProductId, pack.EN_GP_ProductId,
                           ToolShopTemplate::Tem("Undo3")->EN_iOS_ProductId};
    const int crystals = Player().GetCrystalNumber() + Bundle().Drill;
    const int undos = Player().GetUndoToolCount() + Bundle().UndoCount + pack.UndoCount;
    // The totals were worked out before the loop, so a second grant in round two would exceed
    // them.
    for (int round = 0; round < 2; ++round)
    {
        TapAndWait("SettingRestore", 2);
        EXPECT_EQ(TextOf("DrillNumber"), std::to_string(crystals));
        EXPECT_EQ(Player().GetUndoToolCount(), undos);
        EXPECT_THAT(TakeEvents("restoreClick"), ElementsAre("result=true"));
    }
    EXPECT_TRUE(IsShown("HeartUnLimitIcon") && !IsShown("DiscountShopPoint"));
    EXPECT_THAT(TakeEvents("qx_get_coins"), IsEmpty());
}

TEST_F(SettingsTest, TheNinthTapOpensTheTestTools)
{
    OpenTestTools();
    const int gold = Player().GetGoldNumber();
    TapAndWait("CheatingButtonAddGold", 2);
    EXPECT_EQ(TextOf("MoneyNumber"), std::to_string(gold + 10000));

    const std::string runningGroup = ABTestManager::abtValue();
    // Each tap saves the next of three groups and starts again after 2, while the group in use
    // stays as it was.
    for (const int group : {0, 1, 2, 0})
    {
        TapAndWait("CheatingButtonCGid");
        EXPECT_EQ(Store::GetInt(ABTestManager::SavedKey()), group);
        EXPECT_EQ(ABTestManager::abtValue(), runningGroup);
    }
}

TEST_F(SettingsTest, TheJumpTakesOnlyALevelThatExistsAndClearsTheOpenFlag)
{
    OpenTestTools();
    // An empty field gets a toast of its own. "2x" shows that a number followed by other
    // characters is not taken as 2.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "请输入正确的关卡"}, {"0", "输入的关卡不存在"}, {"2x", "输入的关卡不存在"}, {"99999", "输入的关卡不存在"}};
    for (const auto& [typed, toast] : refusals)
    {
        JumpTo(typed);
        EXPECT_EQ(TextOf("UITopLayer"), toast);
        EXPECT_FALSE(Hub().InOpenUI || LoadingScene::Loading());
        Wait(4);
        // A refused jump has closed the panel too. Once opened, the tools need only one tap to
        // come back.
        TapAndWait("SettingButton");
        TapAndWait("SettingShowAd");
    }
    // Starts away from level 1, so that the jump visibly changes the level.
    Player().SetLevel(7);
    JumpTo("1");
    EXPECT_TRUE(WaitForScene("GameScene"));
    EXPECT_EQ(Player().GetLevel(), 1);
}

using RateTest = ShopTest;

TEST_F(RateTest, OnlyALikeIsRemembered)
{
    Arrive();
    UIRate::Create().TaskId = "0101005";
    Show<UIRate>();
    TapAndWait("ButtonRefuse");
    EXPECT_FALSE(Player().IsRate() || IsShown("UIRate"));

    Show<UIRate>();
    TapAndWait("ButtonLike");
    EXPECT_TRUE(Player().IsRate());
    // The id was set once before the first show and appears in both events, so closing the panel
    // does not lose it.
    EXPECT_THAT(TakeEvents("qx_yes_open"),
                ElementsAre("task_id=0101005 behavior=refuse", "task_id=0101005 behavior=yes"));
}

} // namespace
} // namespace larkspur
