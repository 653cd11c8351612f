/*
 * Answers the game's calls into Java with C++ bodies registered by name on one class. The
 * constructor registers them, and they read the public fields when called, so a test can change an
 * outcome in the middle of a run. Requests return at once, and their results follow through Answer
 * as messages to the application object, some after a delay. Purchases, native values and
 * analytics events are remembered here between calls.
 */
#include "harness/ScriptedSdk.h"

#include "engine/app/Engine.h"
#include "platform/KavoApplicationAndroidImp.h"

#include <algorithm>

namespace larkspur
{
namespace
{

std::string TextAt(const JavaArguments& arguments, std::size_t index)
{
    return JavaCast<std::string>(arguments.at(index));
}

std::string ReceiptOf(const std::string& productId)
{
    return "receipt-of-" + productId;
}

} // namespace

std::string ScriptedSdk::AnalyticsEvent::Param(std::string_view key) const
{
    // The first of several equal keys wins. A parameter that was sent empty looks the same as one
    // that is missing.
    for (const auto& [known, value] : params)
        if (known == key)
            return value;
    return {};
}

ScriptedSdk::ScriptedSdk() : mClass(DefineClass(KavoApplicationAndroidImp::sUBridgeAndroidJavaClassName))
{
    for (const char* silent :
         {"ShowAdDebugger", "ShowBanner", "HideBanner", "ShowNativeAd", "HideNativeAd", "RateByUrl", "Share",
          "TapticImpactLight", "TapticImpactMedium", "TapticImpactHeavy", "SyncNetIapProducts", "SendEmail",
          "AnalyticsCustomWithEventToken", "ReportScoreToLeaderboard", "ShowLeaderboard", "WritePasteboard"})
        Override(silent);

    DefineAction("QuitApp", [](auto&) { RequestQuit(); });
    DefineAction("Login", [this](auto&) { Answer("callback_loginSucceed", "scripted"); });
    DefineAction("Withdraw", [this](auto&) { Answer("callback_withdrawSucceed", {}, storeSeconds); });
    DefineAction("SetKeyValue2NativeCode", [this](auto& pair) { mNativeValues[TextAt(pair, 0)] = TextAt(pair, 1); });
    DefineQueries();
    DefineAds();
    DefineStore();
    DefineAnalytics();
}

ScriptedSdk& ScriptedSdk::Install(std::string appTag)
{
    // The bridge shares ownership, so the returned reference is good only while the bridge keeps
    // this object. The tag is set before installing, so that the first query already finds it.
    const auto sdk = std::make_shared<ScriptedSdk>();
    sdk->appTag = std::move(appTag);
    JavaBridge::Install(sdk);
    return *sdk;
}

std::vector<ScriptedSdk::AnalyticsEvent> ScriptedSdk::TakeEvents()
{
    return std::exchange(mEvents, {});
}

void ScriptedSdk::Answer(std::string method, std::string payload, double afterSeconds)
{
    PostAfter(afterSeconds, KavoApplication::kObjectName, std::move(method), std::move(payload));
}

void ScriptedSdk::DefineAction(const std::string& method, std::function<void(const JavaArguments&)> body)
{
    // Wraps a body that returns nothing, since a bridge method has to return a value; the caller
    // gets an empty one.
    Override(method, [body = std::move(body)](const JavaArguments& arguments) {
        body(arguments);
        return JavaValue{};
    });
}

void ScriptedSdk::DefineQueries()
{
    // Made once and captured by value, so repeated calls hand out the same activity.
    const JavaObject activity = DefineObject();
    Define(activity, "JumpLeisureSubject");

    Override("GetAppActivity", [activity](auto&) { return activity; });
    Override("GetChannel", [this](auto&) { return channel; });
    Override("GetTag", [this](auto&) { return appTag; });
    Override("GetUDID", [](auto&) { return std::string("scripted"); });
    Override("GetDeviceInformation", [this](auto&) { return deviceInformation; });
    // Reads what SetKeyValue2NativeCode stored. A key never set gives an empty string, and the
    // lookup adds it to the map.
    Override("GetKeyValueFromNativeCode", [this](auto& key) { return mNativeValues[TextAt(key, 0)]; });
    Override("IsLeaderboardSupported", [](auto&) { return false; });
}

void ScriptedSdk::DefineAds()
{
    for (const char* query : {"IsIncentivizedAdAvailableForTag", "IsInterstitialAdAvailableForTag", "IsNativeAdReady"})
        Override(query, [this](auto&) { return ads != AdOutcome::None; });

    DefineAction("ShowIncentivizedAdForTag", [this](auto&) {
        // The outcome is settled when the ad is requested, so changing the field while it shows
        // affects only the next one. With 0.5 seconds, the ad shows at once, and its outcome and
        // its closing are both due half a second later, the outcome posted first. None is treated
        // like Skip if the game asks for an ad anyway.
        const bool rewarded = ads == AdOutcome::Reward;
        Answer("callback_didShowAdWithTag");
        Answer(rewarded ? "callback_didCompleteAdWithTag" : "callback_didFailToCompleteAdWithTag", {}, adSeconds);
        Answer("callback_didHideAdWithTag", {}, adSeconds);
    });
    DefineAction("ShowInterstitialAdForTag", [this](auto&) {
        Answer("callback_didShowAdWithTag");
        Answer("callback_didHideAdWithTag", {}, adSeconds);
    });
}

void ScriptedSdk::DefineStore()
{
    DefineAction("RequestBuy", [this](const JavaArguments& arguments) {
        if (!storeSucceeds)
            return Answer("callback_failedTransaction", {}, storeSeconds);

        const std::string productId = TextAt(arguments, 0);
        // Owned from the moment of the request, before the answer is due. Buying the same product
        // again is answered again but listed once, so a restore reports it once.
        if (std::ranges::count(ownedProducts, productId) == 0)
            ownedProducts.push_back(productId);
        Answer("callback_completeTransaction", ReceiptOf(productId), storeSeconds);
    });
    DefineAction("RequestRestore", [this](auto&) {
        if (!storeSucceeds)
            return Answer("callback_restoreFailed", {}, storeSeconds);

        // One message for each product, then the finish: two owned products make three messages,
        // and none makes only the finish. For a product "a" the payload is "a", the separator and
        // "receipt-of-a".
        for (const std::string& id : ownedProducts)
            Answer("callback_restoreTransaction", fmt::format("{}{}{}", id, KavoApplication::kSeparator, ReceiptOf(id)),
                   storeSeconds);
        Answer("callback_restoreFinished", {}, storeSeconds);
    });
}

void ScriptedSdk::DefineAnalytics()
{
    DefineAction("AnalyticsCustom", [this](const JavaArguments& arguments) {
        AnalyticsEvent& event = mEvents.emplace_back(AnalyticsEvent{TextAt(arguments, 0)});
        const std::vector<std::string> pieces = Split(TextAt(arguments, 1), KavoApplication::kSeparator);
        // Keys and values alternate in the pieces. A last key without a value is dropped: five
        // pieces give two parameters.
        for (std::size_t key = 0; key + 1 < pieces.size(); key += 2)
            event.params.emplace_back(pieces[key], pieces[key + 1]);
    });
    DefineAction("AnalyticsCustomSingleParam", [this](const JavaArguments& arguments) {
        mEvents.push_back({TextAt(arguments, 0), {{"value", TextAt(arguments, 1)}}});
    });
}

} // namespace larkspur
