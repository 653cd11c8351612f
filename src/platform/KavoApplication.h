// The game's one gateway to what the engine does not provide: ads, purchases, analytics, the remote configuration
// and the small services of a phone. A variant supplies what depends on the platform (see KavoApplicationImp.h).
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/java/JavaValue.h"
#include "platform/AnalyticsParams.h"
#include "platform/IapProduct.h"
#include "platform/RetryDelay.h"
#include "platform/Subscriptions.h"

#include <map>

namespace engine
{
struct Bitmap;
struct LogEntry;
} // namespace engine

namespace larkspur
{

enum class WithdrawWay
{
    weixin = 20000,
    zhifubao = 20001,
};

class KavoApplication : public Component
{
public:
    enum class TapticImpactType
    {
        Light,
        Medium,
        Heavy,
    };

    enum class AdsType
    {
        Mediated,
        Alder,
        Birch,
        Cedar,
        Hazel,
        Larch,
        Rowan,
        Willow,
    };

    // The edition; its name is that of the folder that holds its product catalog.
    enum class Channel
    {
        none,
        direct,
        globalstore,
        tabletstore,
        publisher,
        jq,
        zvk,
        vux,
        lusk,
        nerva,
        trov,
        hwz,
        fenq,
        dovr,
        zqzvk,
        zqvux,
        partner,
        preview,
    };

    friend constexpr auto EnumNames(AdsType)
    {
        return NamesFrom(0, "Mediated", "Alder", "Birch", "Cedar", "Hazel", "Larch", "Rowan", "Willow");
    }

    friend constexpr auto EnumNames(Channel)
    {
        return NamesFrom(0, "none", "direct", "globalstore", "tabletstore", "publisher", "jq", "zvk", "vux", "lusk",
                         "nerva", "trov", "hwz", "fenq", "dovr", "zqzvk", "zqvux", "partner", "preview");
    }

    using IapProduct = larkspur::IapProduct;
    using Texts = std::vector<std::string>;
    using RewardCallback = Callback<bool>;
    // Whether it succeeded, the product id and the receipt.
    using PurchaseCallback = Callback<bool, const std::string&, const std::string&>;
    // The restored product ids and their receipts.
    using RestoreCallback = Callback<const Texts&, const Texts&>;
    // Whether it succeeded, and a message.
    using ResultCallback = Callback<bool, const std::string&>;

    // The object's name, to which the native side addresses its answers.
    static constexpr const char* kObjectName = "__kavoapplication__";
    // Joins the values of a list that crosses the bridge.
    static constexpr std::string_view kSeparator = "#%#";

    Event<const std::string&> onLoginSucceed;
    Event<const std::string&> onLoginFailed;
    Event<> onBannerWasShowed;
    Event<> onBannerWasClicked;
    Event<> onADWasClicked;
    Event<> onDidShowAd;
    Event<> onDidHideAd;
    Event<> onDidCompleteAdRewards;
    Event<> onDidCompleteAdRewardsFailed;
    Event<bool, const std::string&, const std::string&> onIapPurchased;
    Event<const std::string&, const std::string&> onIapRestored;
    Event<> onIapRestoreFailed;
    Event<> onIapRestoreFinished;
    Event<> onIapProductUpdated;
    Event<> onGetRemoteParamsCompleted;
    Event<> onGetRemoteParamsFailed;
    Event<> onGetRemoteParamsError;
    Event<> onRequestAppTrackingTransparencyAuthorization;
    Event<> onWithdrawSucceed;
    Event<const std::string&> onWithdrawFailed;

    void Describe(Fields& fields) override;
    // Takes the native side's answers, by their names "callback_...".
    bool OnMessage(std::string_view operation, const std::string& payload) override;

    // Ads. Ask for availability before showing a rewarded one.
    bool HasGettedADRewards() const { return mHasGettedADRewards; }
    bool CanAdsByRemote() const { return mCanAdsByRemote; }
    bool AdsDisable() const;
    void SetAdsDisable(bool disable);
    virtual void DisableAds();
    virtual void ManuallyInitializeAds(AdsType type) = 0;
    virtual void ShowAdDebugger() = 0;

    virtual void ShowBanner(bool isTop, const std::string& tag) = 0;
    virtual void ShowBanner(bool isTop) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual int GetBannerHeight() = 0;

    bool IsInterstitialAdAvailable() { return IsInterstitialAdAvailableForTag(kInterstitialTag); }
    virtual bool IsInterstitialAdAvailableForTag(const std::string& tag) = 0;
    // `completed` runs when the ad closes, or at once when none can be shown.
    virtual void ShowInterstitialAd(Action completed) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowInterstitialAdForTag(const std::string& tag, Action completed) = 0;
    virtual void ShowInterstitialAdForTag(const std::string& tag) = 0;

    bool IsIncentivizedAdAvailable() { return IsIncentivizedAdAvailableForTag(kIncentivizedTag); }
    virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag) = 0;
    // The reward may be announced up to `maxWaitingtimeForRewards` seconds after the ad has closed.
    void ShowIncentivizedAd(RewardCallback completed, float maxWaitingtimeForRewards = kRewardWaitSeconds);
    void ShowIncentivizedAdForTag(const std::string& tag, RewardCallback completed);
    virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardCallback completed,
                                          float maxWaitingtimeForRewards) = 0;

    virtual bool IsNativeAdReady() = 0;
    void ShowNativeAd(int pixelY = 0) { ShowNativeAd("NativeAd", pixelY); }
    void ShowNativeAd(const std::string& tag) { ShowNativeAd(tag, 0); }
    virtual void ShowNativeAd(const std::string& tag, int pixelY) = 0;
    virtual void HideNativeAd() = 0;

    // Purchases.
    bool CanIapByRemote() const { return mCanIapByRemote; }
    virtual bool IapCanBuy() = 0;
    virtual void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) = 0;
    virtual void IapRestore(RestoreCallback callback) = 0;
    bool IapHasPurchased(const std::string& productIdentifier) const;
    // Empty until a purchase has been requested.
    const std::string& LastIapProductIdentifier() const { return mLastIapProductIdentifier; }

    // The product catalog: the packaged one, overlaid with what the store last said about its products.
    const std::vector<IapProduct>& IapProdcuts();
    const std::map<std::string, IapProduct>& IapProdcutsMap();
    virtual void SyncNetIapProducts() = 0;
    std::string ChannelProfilePath() const;
    std::string netIapProductInfoFilePath() const;
    std::optional<std::string> localIapProductInfoJson();
    // Deletes the merged catalog unless it lists exactly the packaged products.
    void verifyNetIapProductInfo();

    // The remote configuration. The default holds until it arrives, and for a missing key or a value of another type.
    bool GetRemoteBool(const std::string& key, bool defaultValue) const;
    int GetRemoteInt(const std::string& key, int defaultValue) const;
    float GetRemoteFloat(const std::string& key, float defaultValue) const;
    std::string GetRemoteString(const std::string& key, const std::string& defaultValue) const;
    const Json* GetRemoteOriginalJsonData() const { return mRemoteJsonData.get(); }
    void RequestRemoteParams();

    // Analytics.
    virtual void AnalyticsCustom(const std::string& eventName, const AnalyticsParams& parameters) = 0;
    virtual void AnalyticsCustom(const std::string& eventName) = 0;
    void AnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value);
    virtual void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) = 0;
    virtual void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken) = 0;

    // Reminders to come back. Each text may hold variants separated by "|||". Neither platform schedules them yet.
    void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                     const std::string& day468Msg);
    static std::string getRandomString(const std::string& str);
    virtual void RegisterLocalNotification() {}
    virtual void AddLocalNotification(const std::string& /*notifiText*/, float /*waitSecond*/) {}
    virtual void ClearAllLocalNotifications() {}

    // The app and the device.
    virtual Channel channel() = 0;
    // As the platform spells it: compare it in lower case.
    virtual std::string appTag() = 0;
    virtual std::string udid() = 0;
    // A JSON object.
    virtual std::string deviceInfo() = 0;
    virtual std::string projectCode() { return "unknown"; }
    // The name of the icon's sprite.
    const std::string& appIcon() const { return mAppIcon; }
    // Seconds, over all runs.
    float TotalOnlineTime() const;
    virtual void QuitApp() = 0;

    // The player's account.
    virtual void Login();
    void Login(ResultCallback callback);
    virtual bool leaderboardSupported() { return false; }
    virtual void ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId);
    virtual bool ShowLeaderboard();
    virtual void Withdraw(WithdrawWay way, int amount, ResultCallback callback);

    // Small services.
    bool IsTapticImpactOpened() const { return mIsTapticImpactOpened; }
    void SetIsTapticImpactOpened(bool opened);
    virtual void TapticImpact(TapticImpactType type) = 0;
    virtual void RateByUrl() = 0;
    virtual void RateInGame() = 0;
    virtual bool CanRateInGame() { return false; }
    virtual void Share(const std::string& text, const std::string& imagePath) = 0;
    void Share(const std::string& text, const Bitmap& image);
    void Share(const std::string& imagePath) { Share("", imagePath); }
    void Share(const Bitmap& image) { Share("", image); }
    virtual void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) = 0;
    virtual void WriteText2Pasteboard(const std::string& text) = 0;
    virtual void SetKeyValue2NativeCode(const std::string& key, const std::string& value) = 0;
    virtual std::string GetKeyValueFromNativeCode(const std::string& key) = 0;
    virtual void PresentStoreProductView(const std::string& /*appid*/) {}
    virtual void GotoAppSettings() {}

    // The tracking permission, which neither platform has to ask for.
    virtual bool appTrackingTransparencyEnable() { return true; }
    virtual bool NeedRequestAppTrackingTransparencyAuthorization(bool /*review*/) { return false; }
    virtual void RequestAppTrackingTransparencyAuthorization(Action callback) { callback(); }

    // Calls a method of the app's Android activity.
    void CallAndroid(const std::string& methodName, const JavaArguments& args = {});
    template <class T>
    T CallAndroid(const std::string& methodName, const JavaArguments& args = {})
    {
        const std::optional<JavaValue> result = CallActivity(methodName, args);
        if (!result)
            LogInfo("CallAndroid<T> only works on Android !");
        return result ? JavaCast<T>(*result) : T{};
    }

protected:
    static constexpr const char* kInterstitialTag = "Interstitial";
    static constexpr const char* kIncentivizedTag = "Incentivized";
    static constexpr float kRewardWaitSeconds = 2;

    void OnCreate() override;

    // Nothing on a platform without an activity.
    virtual std::optional<JavaValue> CallActivity(const std::string&, const JavaArguments&) { return std::nullopt; }

    void SetLastIapProductIdentifier(const std::string& identifier) { mLastIapProductIdentifier = identifier; }
    static void SaveAsPurchased(const std::string& productIdentifier);
    // Logs a name that is no channel's, and answers with the default edition.
    static Channel UnknownChannel(const std::string& name);
    void SetUpCrossPromotion();

private:
    void callback_didShowAdWithTag();
    void callback_didHideAdWithTag();
    void callback_didCompleteAdWithTag();
    void callback_didFailToCompleteAdWithTag();
    void callback_completeTransaction(const std::string& receipt);
    void callback_failedTransaction();
    void callback_restoreTransaction(const std::string& payload);
    void callback_updateProductIdentifiers(const std::string& storeCatalog);
    bool TakePlainAnswer(std::string_view name, const std::string& payload);
    bool ExpectsPurchaseAnswer() const;

    Sequence FetchRemoteParams();
    void AcceptRemoteParams(const std::string& body);
    const Json& RemoteValue(const std::string& key) const;

    void ReportError(const LogEntry& entry);
    void FinishLogin(bool ok, const std::string& message);

    bool mHasGettedADRewards = false;
    bool mCanIapByRemote = false;
    bool mCanAdsByRemote = false;
    std::string mLastIapProductIdentifier;
    RetryDelay mNextRequestRemoteParamsTime;
    std::shared_ptr<const Json> mRemoteJsonData;
    bool mIsTapticImpactOpened = true;
    bool mIapProdcutDirty = true;
    bool mIapProdcutMapDirty = true;
    std::vector<IapProduct> mIapProdcuts;
    std::map<std::string, IapProduct> mIapProdcutsMap;
    ResultCallback _loginCallback;
    Subscriptions mLoginHandlers;
    std::string mAppIcon;
};

} // namespace larkspur
