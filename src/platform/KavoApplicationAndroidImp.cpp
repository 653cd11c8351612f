/*
 * Carries the facade's requests to Android as named static calls on one Java class, and matches
 * the answers that come back later as the facade's events. A request with a callback stores it,
 * subscribes its handlers and only then calls Java; the closing event removes the handlers and
 * runs the callback. Each kind of request has one callback slot and one handler group, so only one
 * of a kind is tracked at a time. OnCreate opens the Java class and must run before any other
 * call.
 */
#include "platform/KavoApplicationAndroidImp.h"

#include "engine/java/JavaBridge.h"
#include "platform/WaittingDialog.h"

namespace larkspur
{
namespace
{

// The name under which the delayed end of a rewarded ad is scheduled, looked up and cancelled.
constexpr const char* kFinishRewardedAd = "onShowIncentivizedAdCompleted";

} // namespace

// The order matters: Native needs the opened class to fetch the activity, and the base OnCreate
// already calls Native through SyncNetIapProducts.
void KavoApplicationAndroidImp::OnCreate()
{
    mJavaClassUBridge = JavaBridge::Current().OpenClass(sUBridgeAndroidJavaClassName);
    mJavaClassAppActivity = JavaCast<JavaObject>(Native("GetAppActivity"));
    KavoApplication::OnCreate();
}

JavaValue KavoApplicationAndroidImp::Native(const std::string& method, const JavaArguments& arguments)
{
    return JavaBridge::Current().CallStatic(mJavaClassUBridge, method, arguments);
}

bool KavoApplicationAndroidImp::AskWhether(const std::string& method, const JavaArguments& arguments)
{
    return JavaCast<bool>(Native(method, arguments));
}

std::string KavoApplicationAndroidImp::AskText(const std::string& method, const JavaArguments& arguments)
{
    return JavaCast<std::string>(Native(method, arguments));
}

// Calls a method on the activity object itself, whereas Native calls static methods of the bridge
// class.
std::optional<JavaValue> KavoApplicationAndroidImp::CallActivity(const std::string& methodName,
                                                                 const JavaArguments& args)
{
    return JavaBridge::Current().Call(mJavaClassAppActivity, methodName, args);
}

void KavoApplicationAndroidImp::ShowBanner(bool isTop, const std::string& tag)
{
    if (AreAdsAllowed())
        Native("ShowBanner", {isTop, tag});
}

bool KavoApplicationAndroidImp::IsInterstitialAdAvailableForTag(const std::string& tag)
{
    return AreAdsAllowed() && AskWhether("IsInterstitialAdAvailableForTag", {tag});
}

void KavoApplicationAndroidImp::ShowInterstitialAdForTag(const std::string& tag, Action completed)
{
    if (!IsInterstitialAdAvailableForTag(tag))
    {
        completed();
        return;
    }

    // Subscribing before the native call ensures that even an immediate close is noticed.
    mInterstitialHandlers.RemoveAll();
    mInterstitialHandlers.Add(onDidHideAd, this, &KavoApplicationAndroidImp::OnInterstitialHidden);
    _lastCompleteInterstitialAdCallback = std::move(completed);
    Native("ShowInterstitialAdForTag", {tag});
}

// Rewarded ads raise onDidHideAd too. Were the handler left in place, the close of the next
// rewarded ad would run this callback again.
void KavoApplicationAndroidImp::OnInterstitialHidden()
{
    mInterstitialHandlers.RemoveAll();
    _lastCompleteInterstitialAdCallback();
}

bool KavoApplicationAndroidImp::IsIncentivizedAdAvailableForTag(const std::string& tag)
{
    // Asks the remote switch alone, where banners and interstitials go through AreAdsAllowed.
    return CanAdsByRemote() && AskWhether("IsIncentivizedAdAvailableForTag", {tag});
}

void KavoApplicationAndroidImp::ShowIncentivizedAdForTag(const std::string& tag, RewardCallback completed,
                                                         float maxWaitingtimeForRewards)
{
    // Every request is answered once: one that still waits for its ad when the next comes has failed.
    if (!mRewardHandlers.IsEmpty())
    {
        // The delayed finish of the old request must not fire later and end the new one.
        CancelCalls(kFinishRewardedAd);
        mRewardHandlers.RemoveAll();
        std::exchange(_lastCompleteIncentivizedADCallback, {})(false);
    }
    _lastCompleteIncentivizedADCallback = std::move(completed);
    // How long to wait for a result after the ad closes. OnIncentivizedAdResult sets it to 0 when
    // the result comes first.
    _DelayCompleted = maxWaitingtimeForRewards;
    mRewardHandlers.RemoveAll();
    mRewardHandlers.Add(onDidHideAd, this, &KavoApplicationAndroidImp::OnIncentivizedAdHidden);
    mRewardHandlers.Add(onDidCompleteAdRewards, this, &KavoApplicationAndroidImp::OnIncentivizedAdResult);
    mRewardHandlers.Add(onDidCompleteAdRewardsFailed, this, &KavoApplicationAndroidImp::OnIncentivizedAdResult);
    CancelCalls(kFinishRewardedAd);
    Native("ShowIncentivizedAdForTag", {tag});
}

// With a wait of 2 seconds, a close without a result schedules the finish 2 seconds later, and a
// result after half a second ends the wait at once. If the result came before the close, the wait
// is 0 and the request finishes here.
void KavoApplicationAndroidImp::OnIncentivizedAdHidden()
{
    if (_DelayCompleted > 0)
        CallAfter(kFinishRewardedAd, _DelayCompleted, [this] { onShowIncentivizedAdCompleted(); });
    else
        onShowIncentivizedAdCompleted();
}

// Serves success and failure alike, since it only settles when to finish. A pending call means
// that the ad has already closed.
void KavoApplicationAndroidImp::OnIncentivizedAdResult()
{
    // Ad networks announce the result either before the ad closes or shortly after.
    if (IsCallPending(kFinishRewardedAd))
        onShowIncentivizedAdCompleted();
    else
        _DelayCompleted = 0;
}

// Reached from the close, from a late result or from the timer. Cancelling the timer and dropping
// the handlers keeps the other two from answering again. The outcome is read from the facade's
// flag, so a wait that runs out reports whatever the flag then says.
void KavoApplicationAndroidImp::onShowIncentivizedAdCompleted()
{
    CancelCalls(kFinishRewardedAd);
    mRewardHandlers.RemoveAll();
    _lastCompleteIncentivizedADCallback(HasGettedADRewards());
}

// The waiting dialog stays up until OnPurchased hides it, so each way a purchase can end must
// raise onIapPurchased.
void KavoApplicationAndroidImp::IapBuy(const std::string& productIdentifier, PurchaseCallback callback)
{
    if (!CanIapByRemote())
        return;

    WaittingDialog::Show();
    _purchasedCallback = std::move(callback);
    SetLastIapProductIdentifier(productIdentifier);
    mPurchaseHandlers.RemoveAll();
    mPurchaseHandlers.Add(onIapPurchased, this, &KavoApplicationAndroidImp::OnPurchased);
    Native("RequestBuy", {productIdentifier});
}

// Handler, dialog and stored callback are cleared before the callback runs, so a purchase started
// inside it keeps its own.
void KavoApplicationAndroidImp::OnPurchased(bool ok, const std::string& productId, const std::string& receipt)
{
    mPurchaseHandlers.RemoveAll();
    WaittingDialog::Hide();
    std::exchange(_purchasedCallback, {})(ok, productId, receipt);
}

// onIapRestored may come once for each product and only collects; onIapRestoreFailed or
// onIapRestoreFinished ends the request. The lists are emptied first so that nothing from an
// earlier restore is reported.
void KavoApplicationAndroidImp::IapRestore(RestoreCallback callback)
{
    if (!CanIapByRemote())
        return;

    WaittingDialog::Show();
    _restoreIds.clear();
    _restoreReceipts.clear();
    _restoreCallback = std::move(callback);
    mRestoreHandlers.RemoveAll();
    mRestoreHandlers.Add(onIapRestored, this, &KavoApplicationAndroidImp::OnRestored);
    mRestoreHandlers.Add(onIapRestoreFailed, this, &KavoApplicationAndroidImp::OnRestoreFailed);
    mRestoreHandlers.Add(onIapRestoreFinished, this, &KavoApplicationAndroidImp::OnRestoreFinished);
    Native("RequestRestore");
}

// The two lists grow together: the receipt at an index belongs to the product id at the same
// index.
void KavoApplicationAndroidImp::OnRestored(const std::string& productId, const std::string& receipt)
{
    _restoreIds.push_back(productId);
    _restoreReceipts.push_back(receipt);
}

// Failure is reported as two empty lists, even if some products had already been restored.
void KavoApplicationAndroidImp::OnRestoreFailed()
{
    _restoreIds.clear();
    _restoreReceipts.clear();
    OnRestoreFinished();
}

void KavoApplicationAndroidImp::OnRestoreFinished()
{
    mRestoreHandlers.RemoveAll();
    WaittingDialog::Hide();
    std::exchange(_restoreCallback, {})(std::exchange(_restoreIds, {}), std::exchange(_restoreReceipts, {}));
}

// The separator follows each id, the last included: "a" and "b" are sent as "a#%#b#%#". An empty
// catalog sends nothing.
void KavoApplicationAndroidImp::SyncNetIapProducts()
{
    std::string ids;
    for (const IapProduct& product : IapProdcuts())
        ids.append(product.productId()).append(kSeparator);
    if (!ids.empty())
        Native("SyncNetIapProducts", {ids});
}

void KavoApplicationAndroidImp::AnalyticsCustom(const std::string& eventName, const AnalyticsParams& parameters)
{
    // Keys and values alternate in one flat list: {{"level", 12}, {"path", "win"}} becomes
    // "level#%#12#%#path#%#win". A separator inside a text would shift all that follows.
    Texts pieces;
    for (const auto& [key, value] : parameters)
    {
        pieces.push_back(key);
        pieces.push_back(value.Text());
    }
    Native("AnalyticsCustom", {eventName, Join(pieces, kSeparator)});
}

void KavoApplicationAndroidImp::AnalyticsCustom(const std::string& eventName)
{
    // The empty value fills the place of the parameter list, so both overloads call the native
    // method with two arguments.
    Native("AnalyticsCustom", {eventName, JavaValue{}});
}

void KavoApplicationAndroidImp::AnalyticsCustomSingleParam(const std::string& eventName,
                                                           const AnalyticsValue& parameter)
{
    Native("AnalyticsCustomSingleParam", {eventName, parameter.Text()});
}

void KavoApplicationAndroidImp::AnalyticsCustomWithEventToken(const std::string& eventName,
                                                              const std::string& eventToken)
{
    // The event is also sent in its plain form, so callers need not send it themselves.
    AnalyticsCustom(eventName);
    Native("AnalyticsCustomWithEventToken", {eventName, eventToken});
}

// Asks Java once and keeps the answer; Channel::none means not asked yet. The name is lowered
// because the names in Channel are all lower case. An unknown name is kept as the default edition,
// so its warning is logged once.
KavoApplication::Channel KavoApplicationAndroidImp::channel()
{
    if (mChannel == Channel::none)
    {
        const std::string name = AskText("GetChannel");
        const std::optional<Channel> known = ParseEnum<Channel>(ToLower(name));
        mChannel = known ? *known : UnknownChannel(name);
    }
    return mChannel;
}

// Replaces the base class's Social sign-in. Login with a callback ends up here and waits for the
// login events.
void KavoApplicationAndroidImp::Login()
{
    Native("Login");
    SetUpCrossPromotion();
}

void KavoApplicationAndroidImp::ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId)
{
    Native("ReportScoreToLeaderboard", {score, boardId});
}

bool KavoApplicationAndroidImp::ShowLeaderboard()
{
    Native("ShowLeaderboard");
    return leaderboardSupported();
}

// The way crosses the bridge as its enum number, such as 20000 for weixin, so those values must
// agree with the Java side.
void KavoApplicationAndroidImp::Withdraw(WithdrawWay way, int amount, ResultCallback callback)
{
    _WithdrawCallback = std::move(callback);
    mWithdrawHandlers.RemoveAll();
    mWithdrawHandlers.Add(onWithdrawFailed, this,
                          [this](const std::string& message) { FinishWithdrawal(false, message); });
    mWithdrawHandlers.Add(onWithdrawSucceed, this, [this] { FinishWithdrawal(true, "succeed"); });
    Native("Withdraw", {static_cast<int>(way), amount});
}

// Dropping both handlers keeps a later withdrawal event from running this callback again.
void KavoApplicationAndroidImp::FinishWithdrawal(bool ok, const std::string& message)
{
    mWithdrawHandlers.RemoveAll();
    _WithdrawCallback(ok, message);
}

void KavoApplicationAndroidImp::TapticImpact(TapticImpactType type)
{
    // The player's setting silences every strength here, so callers need not check it.
    if (!IsTapticImpactOpened())
        return;

    switch (type)
    {
    case TapticImpactType::Light: Native("TapticImpactLight"); break;
    case TapticImpactType::Medium: Native("TapticImpactMedium"); break;
    case TapticImpactType::Heavy: Native("TapticImpactHeavy"); break;
    }
}

void KavoApplicationAndroidImp::RateInGame()
{
    LogInfo("未提供内评价");
}

void KavoApplicationAndroidImp::SendEmail(const std::string& subject, const std::string& recipients,
                                          const std::string& emailBody)
{
    Native("SendEmail", {subject, recipients, emailBody});
}

void KavoApplicationAndroidImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value)
{
    Native("SetKeyValue2NativeCode", {key, value});
}

// The answer is the call's own return value; no event follows.
std::string KavoApplicationAndroidImp::GetKeyValueFromNativeCode(const std::string& key)
{
    return AskText("GetKeyValueFromNativeCode", {key});
}

} // namespace larkspur
