/*
 * Tests the smaller services: analytics, error reports, haptics, login, withdrawal, channels,
 * sharing and reminders. On the Android variant, a test calls the application and compares the
 * calls that the scripted SDK recorded, by method name and arguments. The desktop variant answers
 * by itself and makes no such calls. TakeCalls also empties the record, so a test often calls it
 * once just to drop what the start has left there.
 */
#include "engine/graphics/Bitmap.h"
#include "platform/KavoApplicationStandaloneImp.h"
#include "platform/PlatformTest.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using Call = ScriptedSdk::RecordedCall;
using Channel = KavoApplication::Channel;
using ServicesTest = PlatformTest;

TEST_F(ServicesTest, PacksAnalyticsParametersInOrder)
{
    Boot();
    Sdk().TakeCalls();
    // Names and values alternate between separators, so the empty value of gap leaves two
    // separators side by side. Parameters that are given but empty travel as text, while the event
    // without any sends a null value.
    App().AnalyticsCustom("full", {{"b", "x"}, {"gap", {}}, {"a", 12}, {"time", 1.5f}});
    App().AnalyticsCustom("empty", AnalyticsParams{});
    App().AnalyticsCustomWithEventToken("bare", "token");
    EXPECT_THAT(Sdk().TakeCalls(),
                ElementsAre(Call{"AnalyticsCustom", {"full", "b#%#x#%#gap#%##%#a#%#12#%#time#%#1.5"}},
                            Call{"AnalyticsCustom", {"empty", ""}}, Call{"AnalyticsCustom", {"bare", JavaValue{}}},
                            Call{"AnalyticsCustomWithEventToken", {"bare", "token"}}));
}

TEST_F(ServicesTest, ReportsErrorsAndExceptionsButNotWarnings)
{
    Boot();
    LogWarning("harmless");
    LogError("broken");
    // The guard catches the exception and reports it, so the test goes on.
    RunGuarded([] { throw std::runtime_error("broken too"); });

    const auto events = Sdk().TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "error");
    EXPECT_THAT(events[0].Param("value"), testing::StartsWith("broken\n"));
    EXPECT_EQ(events[1].name, "exception");

    // A report that fails must not be reported in turn, for ever.
    Sdk().Override("AnalyticsCustomSingleParam", [](auto&) -> JavaValue { throw JavaError("broken bridge"); });
    LogError("broken");
    ExpectError("broken");
}

TEST_F(ServicesTest, TheHapticsSwitchLasts)
{
    Boot().TapticImpact(KavoApplication::TapticImpactType::Medium);
    EXPECT_EQ(Sdk().TakeCalls().back().method, "TapticImpactMedium");
    // Saved with the run's data, so the next run starts with haptics off and sends no call.
    App().SetIsTapticImpactOpened(false);

    Boot();
    Sdk().TakeCalls();
    App().TapticImpact(KavoApplication::TapticImpactType::Light);
    EXPECT_TRUE(Sdk().TakeCalls().empty());
}

TEST_F(ServicesTest, LoginAndWithdrawalCallBackOnce)
{
    std::vector<std::string> results;
    // The same callback serves login and withdrawal, so the list shows their answers in the order
    // they came.
    const KavoApplication::ResultCallback record{
        kUnowned, [&](bool ok, const std::string& message) { results.push_back(fmt::format("{} {}", ok, message)); }};
    Boot().Login(record);
    App().Withdraw(WithdrawWay::zhifubao, 5, record);
    EXPECT_EQ(Sdk().TakeCalls().back(), (Call{"Withdraw", {20001, 5}}));
    Wait(1);
    // Both requests are settled, so late failures find no callback to run.
    AnswerNow("callback_loginFailed", "late");
    AnswerNow("callback_withdrawFailed", "late");

    // The desktop variant has no way to pay out and answers at once with a failure.
    Boot<KavoApplicationStandaloneImp>().Withdraw(WithdrawWay::weixin, 5, record);
    EXPECT_THAT(results, ElementsAre("true scripted", "true succeed", "false Platform not supported !"));
}

TEST_F(ServicesTest, AnUnknownChannelIsLoggedAndCountsAsTheFirst)
{
    NewRun();
    Sdk().channel = "../elsewhere";
    EXPECT_EQ(CreateApp().channel(), Channel::direct);
    EXPECT_EQ(CountMessages("../elsewhere"), 1u);

    Boot<KavoApplicationStandaloneImp>();
    // The desktop variant takes the channel from the store and minds the case, so "Nerva" is
    // unknown to it. The Android variant accepts "NeRvA".
    Store::SetString("channel", "nerva");
    EXPECT_EQ(App().channel(), Channel::nerva);
    Store::SetString("channel", "Nerva");
    EXPECT_EQ(App().channel(), Channel::direct);
}

TEST_F(ServicesTest, TheChannelIsAskedForUntilItIsKnownAndTheTagEachTime)
{
    NewRun();
    Sdk().channel = "none";
    CreateApp();
    ExpectError("【none】"); // an edition without a catalog
    Sdk().TakeCalls();
    // None is not kept as the answer, so the next question goes to the SDK again. Once nerva is
    // known it stays, even though the SDK now says direct. That makes two calls for three
    // questions, while the tag is fetched each time.
    EXPECT_EQ(App().channel(), Channel::none);
    Sdk().channel = "NeRvA";
    EXPECT_EQ(App().channel(), Channel::nerva);
    Sdk().channel = "direct";
    EXPECT_EQ(App().channel(), Channel::nerva);
    App().appTag();
    App().appTag();
    EXPECT_THAT(Sdk().TakeCalls(),
                ElementsAre(Call{"GetChannel", {}}, Call{"GetChannel", {}}, Call{"GetTag", {}}, Call{"GetTag", {}}));
}

TEST_F(ServicesTest, SharesAPictureAsAPngFile)
{
    const Bitmap picture(3, 2, {10, 20, 30, 255});
    Boot().Share("look", picture);
    const std::string file = DataPath("temp_share_image.png");
    EXPECT_EQ(Sdk().TakeCalls().back(), (Call{"Share", {"look", file}}));
    // PNG keeps pixels exactly, so the file must give back the same values.
    EXPECT_EQ(Bitmap::LoadPng(file).value().pixels, picture.pixels);
}

TEST_F(ServicesTest, TheDesktopVariantGrantsAtOnceAndHasAdsHalfOfTheTime)
{
    Boot<KavoApplicationStandaloneImp>();
    int granted = 0;
    // Adds 1 for a reward and 0 otherwise. With the purchase of a, which is answered at once, the
    // count is 2.
    App().ShowIncentivizedAd({kUnowned, [&](bool rewarded) { granted += rewarded; }});
    App().IapBuy("a", {kUnowned, [&](bool ok, auto&, auto&) { granted += ok; }});
    // A purchase without a callback is not remembered, as the check on b shows.
    App().IapBuy("b", {});
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(App().IapHasPurchased("a"));
    EXPECT_FALSE(App().IapHasPurchased("b"));

    // Turns off the interstitial ads but leaves the rewarded ones.
    App().DisableAds();
    int rewarded = 0;
    for (int question = 0; question < 400; ++question)
    {
        rewarded += App().IsIncentivizedAdAvailable();
        EXPECT_FALSE(App().IsInterstitialAdAvailable());
    }
    // At even odds, 400 questions give 200 on average with a standard deviation of 10. The
    // tolerance of 40 is four deviations, so chance alone will hardly fail the test.
    EXPECT_NEAR(rewarded, 200, 40);
    EXPECT_TRUE(Sdk().TakeCalls().empty());
}

// Collects reminders instead of scheduling them, with the delay turned from seconds into hours.
class Reminding : public KavoApplicationStandaloneImp
{
public:
    void AddLocalNotification(const std::string& text, float seconds) override
    {
        texts += text;
        hours.push_back(seconds / 3600);
    }

    std::string texts;
    std::vector<float> hours;
};

TEST_F(ServicesTest, SpreadsSevenRemindersOverTheWeek)
{
    // A whole number of days, so the hours added below are the time of day.
    constexpr double kMidnight = 20'000 * 86'400.0;
    // At 14.5, the reminder 45.5 hours ahead falls at hour 60, which is noon two days on. The next
    // two are at noon on days 4 and 6, and the last three at 18:00 on days 3, 5 and 7. At 3 in the
    // morning these six come a day earlier: 33 hours ahead is noon on day 1. The first reminder is
    // set apart from this pattern.
    const std::pair<double, std::vector<float>> cases[] = {
        {14.5, {24, 45.5, 93.5, 141.5, 75.5, 123.5, 171.5}},
        {3, {19, 33, 81, 129, 63, 111, 159}},
        {6, {24, 54, 102, 150, 84, 132, 180}},
        {22.5, {24, 37.5, 85.5, 133.5, 67.5, 115.5, 163.5}},
        {23.5, {22.5, 36.5, 84.5, 132.5, 66.5, 114.5, 162.5}},
    };
    for (const auto& [hour, hoursAhead] : cases)
    {
        mConfig.virtualWallClock = kMidnight + hour * 3600;
        Reminding& app = Boot<Reminding>();
        // The bars separate alternative texts. The first reminder uses the first text, the next
        // three take a or b, and the last three use the final text.
        app.AddCommonLocalNotifications("m", "a|||b", "e");
        EXPECT_EQ(app.hours, hoursAhead) << hour;
        EXPECT_THAT(app.texts, testing::MatchesRegex("m[ab]{3}eee"));
    }
}

} // namespace
} // namespace larkspur
