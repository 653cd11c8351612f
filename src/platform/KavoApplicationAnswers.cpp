// What the native side's answers do. Receipts are secrets and stay out of the log.
#include "platform/KavoApplication.h"

#include "engine/audio/Audio.h"

namespace larkspur
{

bool KavoApplication::OnMessage(std::string_view operation, const std::string& payload)
{
    if (operation == "callback_completeTransaction")
        callback_completeTransaction(payload);
    else if (operation == "callback_restoreTransaction")
        callback_restoreTransaction(payload);
    else if (operation == "callback_updateProductIdentifiers")
        callback_updateProductIdentifiers(payload);
    else if (operation == "callback_request_att")
        onRequestAppTrackingTransparencyAuthorization();
    else
        return TakePlainAnswer(operation, payload);
    return true;
}

// The answers whose log line is just their name.
bool KavoApplication::TakePlainAnswer(std::string_view name, const std::string& payload)
{
    const std::pair<std::string_view, std::function<void()>> answers[] = {
        {"callback_loginSucceed", [&] { onLoginSucceed(payload); }},
        {"callback_loginFailed", [&] { onLoginFailed(payload); }},
        {"callback_bannerWasShowed", [&] { onBannerWasShowed(); }},
        {"callback_bannerWasClicked", [&] { onBannerWasClicked(); }},
        {"callback_didShowAdWithTag", [&] { callback_didShowAdWithTag(); }},
        {"callback_didHideAdWithTag", [&] { callback_didHideAdWithTag(); }},
        {"callback_didCompleteAdWithTag", [&] { callback_didCompleteAdWithTag(); }},
        {"callback_didFailToCompleteAdWithTag", [&] { callback_didFailToCompleteAdWithTag(); }},
        {"callback_didClickAdWithTag", [&] { onADWasClicked(); }},
        {"callback_failedTransaction", [&] { callback_failedTransaction(); }},
        {"callback_restoreFailed", [&] { onIapRestoreFailed(); }},
        {"callback_restoreFinished", [&] { onIapRestoreFinished(); }},
        {"callback_withdrawSucceed", [&] { onWithdrawSucceed(); }},
        {"callback_withdrawFailed", [&] { onWithdrawFailed(payload); }},
    };
    for (const auto& [known, effect] : answers)
    {
        if (known != name)
            continue;
        LogInfo("NAV-{}", name);
        effect();
        return true;
    }
    return false;
}

void KavoApplication::callback_didShowAdWithTag()
{
    mHasGettedADRewards = false;
    AudioListener::SetVolume(0);
    onDidShowAd();
}

void KavoApplication::callback_didHideAdWithTag()
{
    AudioListener::SetVolume(1);
    onDidHideAd();
}

void KavoApplication::callback_didCompleteAdWithTag()
{
    mHasGettedADRewards = true;
    onDidCompleteAdRewards();
}

void KavoApplication::callback_didFailToCompleteAdWithTag()
{
    mHasGettedADRewards = false;
    onDidCompleteAdRewardsFailed();
}

bool KavoApplication::ExpectsPurchaseAnswer() const
{
    if (mLastIapProductIdentifier.empty())
        LogWarning("Passing over a purchase answer that nothing asked for");
    return !mLastIapProductIdentifier.empty();
}

void KavoApplication::callback_completeTransaction(const std::string& receipt)
{
    const std::string productId = mLastIapProductIdentifier; // a handler may start the next purchase
    LogInfo("NAV-callback_completeTransaction: [{}] ", productId);
    if (!ExpectsPurchaseAnswer())
        return;

    SaveAsPurchased(productId);
    onIapPurchased(true, productId, receipt);
}

void KavoApplication::callback_failedTransaction()
{
    const std::string productId = mLastIapProductIdentifier;
    if (ExpectsPurchaseAnswer())
        onIapPurchased(false, productId, "");
}

void KavoApplication::callback_restoreTransaction(const std::string& payload)
{
    const std::size_t separator = payload.find(kSeparator);
    if (separator == std::string::npos || separator == 0)
    {
        LogWarning("NAV-callback_restoreTransaction: passing over an answer that is not a product id and a receipt");
        return;
    }

    const std::string productId = payload.substr(0, separator);
    LogInfo("NAV-callback_restoreTransaction:{}", productId);
    SaveAsPurchased(productId);
    onIapRestored(productId, payload.substr(separator + kSeparator.size()));
}

} // namespace larkspur
