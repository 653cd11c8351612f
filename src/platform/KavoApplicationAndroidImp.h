// The Android variant: every service is a static method of the native SDK's one Java class, and answers by message.
// One request of each kind is pending at a time; a new one replaces it.
#pragma once

#include "platform/KavoApplication.h"

namespace larkspur
{

class KavoApplicationAndroidImp : public KavoApplication
{
public:
    static constexpr const char* sUBridgeAndroidJavaClassName = "com.kavogame.UBridge";

    using KavoApplication::AnalyticsCustom;
    using KavoApplication::Login;
    using KavoApplication::Share;
    using KavoApplication::ShowIncentivizedAdForTag;
    using KavoApplication::ShowNativeAd;

    void ManuallyInitializeAds(AdsType) override {}
    void ShowAdDebugger() override { Native("ShowAdDebugger"); }
    void ShowBanner(bool isTop, const std::string& tag) override;
    void ShowBanner(bool isTop) override { ShowBanner(isTop, "Banner"); }
    void HideBanner() override { Native("HideBanner"); }
    bool IsBannerVisible() override { return false; }
    int GetBannerHeight() override { return 0; }
    bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
    void ShowInterstitialAd(Action completed) override { ShowInterstitialAdForTag(kInterstitialTag, completed); }
    void ShowInterstitialAd() override { ShowInterstitialAdForTag(kInterstitialTag); }
    void ShowInterstitialAdForTag(const std::string& tag, Action completed) override;
    void ShowInterstitialAdForTag(const std::string& tag) override { ShowInterstitialAdForTag(tag, {}); }
    bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;
    void ShowIncentivizedAdForTag(const std::string& tag, RewardCallback completed,
                                  float maxWaitingtimeForRewards) override;
    bool IsNativeAdReady() override { return AreAdsAllowed() && AskWhether("IsNativeAdReady"); }
    void ShowNativeAd(const std::string& tag, int pixelY) override { Native("ShowNativeAd", {tag, pixelY}); }
    void HideNativeAd() override { Native("HideNativeAd"); }

    // While the remote switch "iap" is off, buying and restoring do nothing and never call back.
    bool IapCanBuy() override { return CanIapByRemote(); }
    void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) override;
    void IapRestore(RestoreCallback callback) override;
    void SyncNetIapProducts() override;

    void AnalyticsCustom(const std::string& eventName, const AnalyticsParams& parameters) override;
    void AnalyticsCustom(const std::string& eventName) override;
    void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) override;
    void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken) override;

    Channel channel() override;
    std::string appTag() override { return AskText("GetTag"); }
    std::string udid() override { return AskText("GetUDID"); }
    std::string deviceInfo() override { return AskText("GetDeviceInformation"); }
    void QuitApp() override { Native("QuitApp"); }

    void Login() override;
    bool leaderboardSupported() override { return AskWhether("IsLeaderboardSupported"); }
    void ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId) override;
    bool ShowLeaderboard() override;
    void Withdraw(WithdrawWay way, int amount, ResultCallback callback) override;

    void TapticImpact(TapticImpactType type) override;
    void RateByUrl() override { Native("RateByUrl"); }
    void RateInGame() override;
    void Share(const std::string& text, const std::string& imagePath) override { Native("Share", {text, imagePath}); }
    void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
    void WriteText2Pasteboard(const std::string& text) override { Native("WritePasteboard", {text}); }
    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
    std::string GetKeyValueFromNativeCode(const std::string& key) override;

protected:
    void OnCreate() override;
    std::optional<JavaValue> CallActivity(const std::string& methodName, const JavaArguments& args) override;

private:
    JavaValue Native(const std::string& method, const JavaArguments& arguments = {});
    bool AskWhether(const std::string& method, const JavaArguments& arguments = {});
    std::string AskText(const std::string& method, const JavaArguments& arguments = {});
    bool AreAdsAllowed() const { return !AdsDisable() && CanAdsByRemote(); }

    void OnInterstitialHidden();
    void OnIncentivizedAdHidden();
    void OnIncentivizedAdResult();
    void onShowIncentivizedAdCompleted();
    void OnPurchased(bool ok, const std::string& productId, const std::string& receipt);
    void OnRestored(const std::string& productId, const std::string& receipt);
    void OnRestoreFailed();
    void OnRestoreFinished();
    void FinishWithdrawal(bool ok, const std::string& message);

    JavaObject mJavaClassUBridge;
    JavaObject mJavaClassAppActivity;
    Action _lastCompleteInterstitialAdCallback;
    float _DelayCompleted = 0; // seconds for which the pending ad's reward may still come after it has closed
    RewardCallback _lastCompleteIncentivizedADCallback;
    PurchaseCallback _purchasedCallback;
    RestoreCallback _restoreCallback;
    Texts _restoreIds;
    Texts _restoreReceipts;
    Channel mChannel = Channel::none;
    ResultCallback _WithdrawCallback;

    Subscriptions mInterstitialHandlers;
    Subscriptions mRewardHandlers;
    Subscriptions mPurchaseHandlers;
    Subscriptions mRestoreHandlers;
    Subscriptions mWithdrawHandlers;
};

} // namespace larkspur
