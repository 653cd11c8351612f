/*
 * Runs rewarded and interstitial ads from the request to the answer, with an analytics event at
 * each stage. Both kinds ask the application whether an ad is ready, report that it is shown and
 * leave the rest to a closing callback. Interstitials first pass remote switches and a waiting
 * time, which each slot keeps for itself between calls.
 */
#include "core/GameManager.h"

#include "core/Application.h"
#include "core/tracking/ABTestManager.h"
#include "data/PlayerData.h"
#include "engine/time/Time.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kAdFailedText = "@4001";
constexpr int kDefaultCoolDownSeconds = 50;
constexpr int kDefaultStartDelaySeconds = 240;

// An ad as the analytics know it.
struct AdReport
{
    std::string_view type;
    EnumAdPosition position;

    void Send(const std::string& eventName, std::string_view result = {}) const
    {
        // The level is read at each Send, so an event sent after the caller's callback carries
        // whatever level that callback has left.
        AnalyticsParams parameters{{"ad_type", type},
                                   {"ad_position", EnumName(position)},
                                   {"play_lev", PlayerData::Instance().GetShowLevel()}};
        if (!result.empty())
            parameters.emplace_back("result", result);
        Hub().TrackWithGroup(eventName, std::move(parameters));
    }

    void SendEnd(std::string_view result) const { Send("qx_ad_show_end", result); }
};

// The caller is answered before the toast and the closing events, so its callback must not count
// on these having happened.
void FinishRewardedAd(const AdReport& report, const GameManager::AdCallback& watchResult, bool rewarded)
{
    const std::string_view result = rewarded ? kAdSuccess : kAdSkipped;
    LogInfo("{}", result);
    watchResult(result);
    if (rewarded)
        Hub().TrackWithGroup("qx_ad_show_end_rv_success");
    else
        Hub().ShowTips(StoredText(kAdFailedText));
    report.SendEnd(rewarded ? "success" : "interrupt");
}

} // namespace

void GameManager::WatchAds(AdCallback watchResult, EnumAdPosition adPos)
{
    const AdReport report{"rv", adPos};
    report.Send("qx_ad_button_click");
    if (!App().IsIncentivizedAdAvailable())
    {
        LogInfo("Fail");
        watchResult(kAdUnavailable);
        report.SendEnd("failed");
        ShowTips(StoredText(kAdFailedText));
        return;
    }
    report.Send("qx_ad_show");
    // The report and the callback are captured by value, since the ad may close long after this
    // call has returned.
    App().ShowIncentivizedAd({kUnowned, [=](bool rewarded) { FinishRewardedAd(report, watchResult, rewarded); }});
}

void GameManager::ShowInterstitial1(Callback<bool> callback)
{
    ShowInterstitial(mLevelStartSlot, std::move(callback));
}

void GameManager::ShowInterstitial2(Callback<bool> callback)
{
    ShowInterstitial(mLevelEndSlot, std::move(callback));
}

void GameManager::ShowInterstitial(InterstitialSlot& slot, Callback<bool> callback)
{
    KavoApplication& app = App();
    // The A/B value leads and the slot's number ends each name: with a value of "A", slot 2 reads
    // "A_interstitialAdCdTime_2".
    const auto key = [&slot](std::string_view setting) {
        return fmt::format("{}{}{}", ABTestManager::abtValue(), setting, slot.number);
    };
    const bool isOpen = app.GetRemoteBool(key("_interstitialAdIsOpen_"), false);
    const int coolDown = app.GetRemoteInt(key("_interstitialAdCdTime_"), kDefaultCoolDownSeconds);
    const int startDelay = app.GetRemoteInt(key("_interstitialAdStartDelay_"), kDefaultStartDelaySeconds);
    // Until this slot's first ad has closed, the start delay counts from the launch. After that,
    // an ad closed at 300 s with a cool-down of 50 blocks the slot up to and including 350 s. The
    // other slot is not affected.
    if (!isOpen || Time::Real() <= slot.earliestTime.value_or(startDelay))
    {
        callback(false);
        return;
    }

    const AdReport report{"inter", slot.position};
    if (!app.IsInterstitialAdAvailable())
    {
        report.SendEnd("failed");
        callback(false);
        return;
    }

    // The slot is captured by reference so that the new time lands in the hub's own member. The
    // wait starts when the ad closes, not when it opens, and is set before the callback, which may
    // already ask for the next ad.
    const auto closed = [this, &slot, coolDown, report, callback] {
        slot.earliestTime = Time::Real() + coolDown;
        callback(true);
        report.SendEnd("success");
        TrackWithGroup("qx_ad_show_end_inter_success");
    };
    report.Send("qx_ad_show");
    app.ShowInterstitialAd({kUnowned, closed});
}

} // namespace larkspur
