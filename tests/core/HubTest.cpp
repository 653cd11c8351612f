/*
 * Drives the hub of the game through its delayed actions, ads, analytics events, level progress,
 * prices and texts. A test boots the application with the saved data or launch options it needs,
 * calls the hub, lets scripted time pass and reads what was answered, shown or reported. Reading
 * the events also empties their list, so the order of the reads decides which events belong to
 * which step.
 */
#include "core/CoreTest.h"

#include "core/Prices.h"
#include "data/PlayerData.h"
#include "data/tables/DiscountShopTemplate.h"
#include "data/tables/LevelTemplate.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;

using HubTest = CoreTest;

TEST_F(HubTest, DelayedActionsRunOnceInOrderOnGameTime)
{
    Boot();
    std::string ran;
    const auto note = [&](char mark) { return Action(kUnowned, [&ran, mark] { ran += mark; }); };
    Hub().DelayDoAction(0.5f, note('a'));
    // This action adds another one while the hub is running the due ones. The added one has no
    // delay and still runs in the same frame, but after b, hence "abc".
    Hub().DelayDoAction(0.5f, {kUnowned, [&] { Hub().DelayDoAction(0, note('c')); }});
    Hub().DelayDoAction(0.5f, note('b'));
    Hub().DelayDoAction(0.1f, note('x'), "guide");
    Hub().StopDoAction("guide");

    Time::SetScale(0.5f);
    // At half speed 0.5 seconds of game time take 60 frames of a sixtieth of a second. After 59
    // nothing may have run yet.
    Step(59);
    EXPECT_EQ(ran, "");
    Step();
    EXPECT_EQ(ran, "abc");
    Wait(2);
    EXPECT_EQ(ran, "abc");
}

TEST_F(HubTest, AnActionMayStopItsOwnNameOrFail)
{
    Boot();
    int ran = 0;
    // Stopping the name from inside must also remove the third action, which would add 10, without
    // upsetting the pass over the list. The exception of the second must not keep the fourth from
    // running, so the count ends at 1.
    Hub().DelayDoAction(0, {kUnowned, [] { Hub().StopDoAction("guide"); }}, "guide");
    Hub().DelayDoAction(0, {kUnowned, [] { throw std::runtime_error("broken action"); }});
    Hub().DelayDoAction(0, {kUnowned, [&] { ran += 10; }}, "guide");
    Hub().DelayDoAction(0, {kUnowned, [&] { ++ran; }});
    Step(3);
    ExpectError("broken action");
    EXPECT_EQ(ran, 1);
}

TEST_F(HubTest, RewardedAdsAnswerOnceAndReportEachEnding)
{
    const std::string ad = " ABT ad_type=rv ad_position=Revive play_lev=1";
    const std::string click = "qx_ad_button_click" + ad;
    const std::string show = "qx_ad_show" + ad;
    const std::string end = "qx_ad_show_end" + ad + " result=";
    // A skipped ad was shown and then interrupted, while a missing one has no show event at all.
    // Only a full view reports the extra success event.
    const std::tuple<ScriptedSdk::AdOutcome, std::string, Lines> cases[] = {
        {ScriptedSdk::AdOutcome::Reward, "success", {click, show, "qx_ad_show_end_rv_success ABT", end + "success"}},
        {ScriptedSdk::AdOutcome::Skip, "userFail", {click, show, end + "interrupt"}},
        {ScriptedSdk::AdOutcome::None, "fail", {click, end + "failed"}},
    };
    Boot();
    OpenScene();
    for (const auto& [outcome, result, events] : cases)
    {
        Sdk().ads = outcome;
        Lines answers;
        Hub().WatchAds({kUnowned, [&](std::string_view answer) { answers.emplace_back(answer); }},
                       EnumAdPosition::Revive);
        WaitUntil([&] { return !answers.empty(); });
        EXPECT_EQ(IsShown("Tips"), result != "success") << result;
        Wait(3);
        EXPECT_FALSE(IsShown("Tips"));
        // Checked after the wait, so that a second, late answer would be noticed as well.
        EXPECT_THAT(answers, ElementsAre(result));
        EXPECT_EQ(Events(), events);
    }
}

TEST_F(HubTest, InterstitialsKeepTheirStartDelayAndCoolDown)
{
    LoopbackServer server;
    // Set before Prepare and removed before App, so the address has to be picked up in between.
    setenv("LARKSPUR_CONFIG_URL", server.Url().c_str(), 1);
    Prepare();
    const std::string group = ABTestManager::abtValue();
    Store::SetInt(ABTestManager::SavedKey(), 0);
    server.Serve("/api/game/v1/config/cloudconfig/" + Settings::Current().packageId,
                 {fmt::format(R"({{"{0}_interstitialAdIsOpen_2": true, "{0}_interstitialAdStartDelay_2": 5,
                                   "{0}_interstitialAdCdTime_2": 3}})",
                              group)});
    unsetenv("LARKSPUR_CONFIG_URL");
    App();
    WaitOnline(*this);
    Events();

    std::vector<bool> answers;
    const Callback<bool> note(kUnowned, [&](bool shown) { answers.push_back(shown); });
    // One more second passes after each ask, which counts towards the next. The first ask comes at
    // 3 seconds, short of the delay of 5, and the second at 3 + 1 + 1 = 5.
    const auto askAfter = [&](double seconds) {
        Wait(seconds);
        Hub().ShowInterstitial2(note);
        Wait(1);
    };
    askAfter(3);
    EXPECT_THAT(Events(), testing::IsEmpty());
    askAfter(1);
    const std::string ad = " ABT ad_type=inter ad_position=EndTiles play_lev=1";
    EXPECT_THAT(Events(), ElementsAre("qx_ad_show" + ad, "qx_ad_show_end" + ad + " result=success",
                                      "qx_ad_show_end_inter_success ABT"));
    // Asks 3 seconds after the last ad was requested, which is still too early for the cool-down
    // of 3. The next ask comes a second later and is granted.
    askAfter(2);
    askAfter(0);
    Hub().ShowInterstitial1(note);
    // Drops the events of the ads shown so far, so that the last check sees only the failed one.
    Events();
    Sdk().ads = ScriptedSdk::AdOutcome::None;
    askAfter(4);
    EXPECT_THAT(Events(), ElementsAre("qx_ad_show_end" + ad + " result=failed"));
    EXPECT_THAT(answers, ElementsAre(false, true, false, true, false, false));
}

TEST_F(HubTest, CurrencyAndTaskEventsKeepTheirFormat)
{
    Boot({.saved = {{"GoldNumber", 70}, {"CrystalNumber", 9}}});
    // An empty method reports nothing, so this call has no line in the expected events.
    Hub().TrackEventGetRes(EnumItemID::Money, 5, "");
    Hub().TrackEventGetRes(EnumItemID::Drill, 5, "ads");
    Hub().TrackEventCostRes(EnumItemID::Money, 6, "task");
    Hub().TrackEventTaskStart("t1");
    Wait(3);
    Hub().TrackEnentTaskEnd("success", "t1", "bed");
    // The amounts left are the saved ones, 9 and 70: these calls only report and do not change the
    // balance. The double spaces are part of the format.
    EXPECT_THAT(Events(), ElementsAre("qx_get_coins ABT coin_type=drill coin_num=5 method=ads coin_left=9",
                                      "qx_cost_coins ABT coin_type=money coin_num=6 method=task coin_left=70",
                                      "qx_start_task ABT play_task=t1  play_lev=1",
                                      "qx_end_task ABT play_task=t1 result=success item_id=bed  duration=3"));
}

TEST_F(HubTest, AWinLeadsToTheNextLevelOrTheRowsJump)
{
    // The jump is the last of a level's columns, and the only one that matters here.
    const auto level = [](std::string key, std::string jump) {
        Lines cells(24);
        cells.front() = std::move(key);
        cells.back() = std::move(jump);
        return Join(cells, "%^%");
    };
    Boot();
    LevelTemplate::SetSerializeCsv(Join(Lines{level("1", ""), level("2", "12"), level("12", "")}, "%-%\n"));
    PlayerData& player = PlayerData::Instance();
    Hub().SaveGame();
    EXPECT_EQ(player.GetLevel(), 2);
    EXPECT_FALSE(Hub().CheckHasGuide(EnumGuidePoint::Guide_PlayGame));
    // Level 2 names a jump, so the win leads to 12 instead of 3. The level shown to the player
    // still goes up by one.
    Hub().SaveGame();
    EXPECT_EQ(player.GetLevel(), 12);
    EXPECT_EQ(player.GetShowLevel(), 3);
}

TEST_F(HubTest, TheBundlesPriceComesFromTheChannelsProduct)
{
    const auto pricesFor = [this](std::string appTag) {
        Boot({.appTag = std::move(appTag)});
        const Lines cells{"Sale", "unlisted", "com.example.larkspur.tips_1", "0.5", "0", "0", "0", "0", "0", "0", "0"};
        DiscountShopTemplate::SetSerializeCsv(Join(cells, "%^%"));
        // Starting from a wrong text proves that both are overwritten, even with nothing when the
        // channel has no matching product. With a factor of 0.5, the full price is the double.
        std::string price = "stale";
        std::string full = "stale";
        Hub().GetDicountIapPrice(*DiscountShopTemplate::Tem("Sale"), price, full);
        return price + "|" + full;
    };
    EXPECT_EQ(pricesFor(""), "$2.99|$5.98");
    EXPECT_EQ(pricesFor("EN_GP"), "$0.99|$1.98");
    EXPECT_EQ(pricesFor("en_ios"), "|");
}

TEST_F(HubTest, TextsAreFilledAndMissingOnesShowTheirKey)
{
    Boot();
    // Filling is a single pass: the "{1}" that comes in through {0} is not replaced again. A
    // number without an argument, a name and a lone brace stay as they are.
    EXPECT_EQ(FillPlaceholders("{1} of {0}{2} {x} {", {"{1}", "b"}), "b of {1}{2} {x} {");
    EXPECT_EQ(GameManager::GetText("@nothing"), "@nothing");
    EXPECT_EQ(Hub().GetShowTime(65, true), "1:05");
    EXPECT_EQ(Hub().GetShowTime(0, true), "Full");
    // No scene has been opened in this test, so there is nowhere to show the tip and the call must
    // simply do nothing.
    Hub().ShowTips("nobody holds this");
    EXPECT_FALSE(IsShown("Tips"));
}

// Thousands may be grouped by a comma, a point, a space of some kind or an apostrophe.
TEST(Prices, ArePutBackToFullOnlyWhenTheNumberIsCertain)
{
    // An empty result means that the number could be read in more than one way or is missing. In
    // "3, thanks" the comma is followed by no digit, so the 3 is certain.
    const std::pair<const char*, const char*> cases[] = {
        {"$4.99", "$9.98"},   {"¥50", "¥100"},         {"2.50 €", "5 €"},         {"3, thanks", "6, thanks"},
        {"1,99 €", ""},       {"$1,299.00", ""},       {"1.299,00 kr", ""},       {"free", ""},
        {"1 990 Ft", ""},     {"1\u00a0234,50 €", ""}, {"1\u202f234,50 ₽", ""}, {"CHF 1'234.50", ""},
        {"Rp 1.234.567", ""},
    };
    for (const auto& [price, full] : cases)
        EXPECT_EQ(UndiscountedPrice(price, 0.5f), full) << price;
    // The result is cut to three decimals, and closing zeros are dropped, as in 2.50 to 5. A
    // factor of 0 cannot be divided by and gives no price.
    EXPECT_EQ(UndiscountedPrice("$1", 0.3f), "$3.333");
    EXPECT_EQ(UndiscountedPrice("$1", 0), "");
}

} // namespace
} // namespace larkspur
