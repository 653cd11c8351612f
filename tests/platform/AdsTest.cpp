/*
 * Checks how the app turns the ad SDK's callbacks into one answer for the game. For rewarded ads
 * the tests take over the SDK call and send the callbacks themselves, in chosen orders and at
 * chosen times. The others cover overlapping requests, the muting during an interstitial, and the
 * lasting removal of ads.
 */
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "platform/PlatformTest.h"

namespace larkspur
{
namespace
{

using AdsTest = PlatformTest;

TEST_F(AdsTest, ARewardedAdAnswersOnceWhateverTheOrderOfTheSdksAnswers)
{
    constexpr const char* kHide = "callback_didHideAdWithTag";
    constexpr const char* kReward = "callback_didCompleteAdWithTag";
    constexpr const char* kFail = "callback_didFailToCompleteAdWithTag";
    // After a hide without a reward the app waits 2 more seconds: hidden at 1, it answers false at
    // 3, so a reward at 2 still counts and one at 3.5 is too late. A reward that came first is
    // held until the hide. A failure cancels an earlier reward, and after a hide it ends the wait
    // at once.
    const struct
    {
        std::vector<std::pair<double, const char*>> answers;
        bool rewarded;
        double finishedAt;
    } cases[] = {
        {{{1, kReward}, {2, kHide}}, true, 2},
        {{{1, kHide}}, false, 3},
        {{{1, kHide}, {2, kReward}}, true, 2},
        {{{1, kHide}, {3.5, kReward}}, false, 3},
        {{{1, kReward}, {1.5, kFail}, {2, kHide}}, false, 2},
        {{{1, kHide}, {1.5, kFail}, {2, kHide}}, false, 1.5},
    };

    Boot();
    Sdk().Override("ShowIncentivizedAdForTag");
    for (const auto& [answers, rewarded, finishedAt] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(answers));
        const double start = Time::Scaled();
        std::vector<std::pair<bool, double>> results;
        App().ShowIncentivizedAd(
            {kUnowned, [&](bool result) { results.emplace_back(result, Time::Scaled() - start); }});
        Sdk().Answer("callback_didShowAdWithTag");
        // All answers are queued at the same moment, so their seconds count from the request and
        // not from one another.
        for (const auto& [seconds, answer] : answers)
            Sdk().Answer(answer, {}, seconds);
        // Outlasts the latest answer at 3.5, and the callback refers to locals of this round. One
        // entry in the list means one answer.
        Wait(6);
        EXPECT_THAT(results, testing::ElementsAre(testing::Pair(rewarded, testing::DoubleNear(finishedAt, 0.05))));
    }
}

TEST_F(AdsTest, ARequestWhileAnotherWaitsEndsTheOneThatWaitsUnrewarded)
{
    Boot();
    Sdk().Override("ShowIncentivizedAdForTag");
    std::vector<std::string> results;
    // The name is captured by value, as the loop variable is gone when the second request is
    // answered.
    for (const char* request : {"first", "second"})
        App().ShowIncentivizedAd(
            {kUnowned, [&, request](bool rewarded) { results.push_back(fmt::format("{} {}", request, rewarded)); }});
    // The first request ends as soon as the second arrives, before the SDK has said anything.
    EXPECT_THAT(results, testing::ElementsAre("first false"));

    Sdk().Answer("callback_didCompleteAdWithTag", {}, 1);
    Sdk().Answer("callback_didHideAdWithTag", {}, 1);
    Wait(6);
    EXPECT_THAT(results, testing::ElementsAre("first false", "second true"));
}

TEST_F(AdsTest, AnInterstitialSilencesTheGameAndCompletesWhenItCloses)
{
    Boot();
    int completions = 0;
    App().ShowInterstitialAd({kUnowned, [&] { ++completions; }});
    Wait(0.3);
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_EQ(completions, 0);

    Wait(0.3);
    // Sound and completion are checked without another wait, so both must follow directly from the
    // hide.
    AnswerNow("callback_didHideAdWithTag");
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AdsTest, RemovingAdsLastsAndSparesOnlyRewardedOnes)
{
    Boot().DisableAds();
    // The second boot has to find the removal stored by the first.
    Boot();
    EXPECT_TRUE(App().IsIncentivizedAdAvailable());

    // Drops the calls made while booting, so the empty list below speaks for the interstitial and
    // the banner alone.
    Sdk().TakeCalls();
    bool completed = false;
    App().ShowInterstitialAd({kUnowned, [&] { completed = true; }});
    App().ShowBanner(true);
    // With ads removed the request still completes at once, so the caller is not left waiting.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(App().IsNativeAdReady());
    EXPECT_TRUE(Sdk().TakeCalls().empty());
}

} // namespace
} // namespace larkspur
