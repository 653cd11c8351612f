// The desktop variant. It has no native side: ads are there half of the time and always reward, purchases succeed at
// once, analytics are dropped, and most other services only write a log line.
#pragma once

#include "platform/KavoApplication.h"

namespace larkspur
{

class KavoApplicationStandaloneImp : public KavoApplication
{
public:
    using KavoApplication::AnalyticsCustom;
    using KavoApplication::Share;
    using KavoApplication::ShowIncentivizedAdForTag;
    using KavoApplication::ShowNativeAd;

    void ManuallyInitializeAds(AdsType type) override;
    void ShowAdDebugger() override;
    void ShowBanner(bool isTop, const std::string& tag) override;
    void ShowBanner(bool isTop) override { ShowBanner(isTop, "banner"); }
    void HideBanner() override;
    bool IsBannerVisible() override { return !AdsDisable(); }
    int GetBannerHeight() override;
    bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
    void ShowInterstitialAd(Action completed) override;
    void ShowInterstitialAd() override;
    void ShowInterstitialAdForTag(const std::string& tag, Action completed) override;
    void ShowInterstitialAdForTag(const std::string& tag) override;
    bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;
    void ShowIncentivizedAdForTag(const std::string& tag, RewardCallback completed, float) override;
    bool IsNativeAdReady() override;
    void ShowNativeAd(const std::string&, int) override {}
    void HideNativeAd() override {}

    bool IapCanBuy() override { return true; }
    void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) override;
    void IapRestore(RestoreCallback callback) override { callback({}, {}); }
    void SyncNetIapProducts() override {}

    void AnalyticsCustom(const std::string&, const AnalyticsParams&) override {}
    void AnalyticsCustom(const std::string&) override {}
    void AnalyticsCustomSingleParam(const std::string&, const AnalyticsValue&) override {}
    void AnalyticsCustomWithEventToken(const std::string&, const std::string&) override {}

    // These two come from the saved texts "channel" and "app_tag", which a developer sets by hand.
    Channel channel() override;
    std::string appTag() override;
    std::string udid() override;
    std::string deviceInfo() override { return "{}"; }
    void QuitApp() override;

    void TapticImpact(TapticImpactType) override {}
    void RateByUrl() override;
    void RateInGame() override;
    void Share(const std::string& text, const std::string& imagePath) override;
    void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
    void WriteText2Pasteboard(const std::string& text) override;
    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
    std::string GetKeyValueFromNativeCode(const std::string&) override { return {}; }
};

} // namespace larkspur
