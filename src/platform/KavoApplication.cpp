// The facade's creation, its ad switches and its small services.
#include "platform/KavoApplication.h"

#include "core/sound/Sound2D.h"
#include "core/tracking/OnlineTime.h"
#include "engine/base/Files.h"
#include "engine/base/LogHook.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Store.h"
#include "engine/system/Social.h"
#include "platform/promotion/MoreGameManager.h"

namespace larkspur
{
namespace
{

// Settings already stored on a device are found by these exact keys, so renaming one loses them.
constexpr const char* kHapticsKey = "IsTapticImpactOpened";
constexpr const char* kAdsDisableKey = "[AdsDisable]";

} // namespace

void KavoApplication::Describe(Fields& fields)
{
    fields("mAppIcon", mAppIcon);
}

float KavoApplication::TotalOnlineTime() const
{
    return Object().Get<OnlineTime>().TotalOnlineTime();
}

// The name is set before the requests go out, since the native side addresses its answers to it.
// SyncNetIapProducts is virtual, so a variant must have its bridge ready before it calls this
// method.
void KavoApplication::OnCreate()
{
    Object().SetName(kObjectName);
    // Haptics are on until the player switches them off.
    mIsTapticImpactOpened = Store::GetInt(kHapticsKey, 1) == 1;
    Object().AddComponent<MoreGameManager>();
    Object().AddComponent<Sound2D>();
    Object().AddComponent<OnlineTime>();
    RequestRemoteParams();
    SyncNetIapProducts();
    Object().KeepAcrossScenes();
    LogHook().Add(this, &KavoApplication::ReportError);
}

// The remote switch "log" can silence these reports; until the configuration arrives they are
// sent.
void KavoApplication::ReportError(const LogEntry& entry)
{
    const bool isError = entry.level == LogLevel::Error;
    if ((isError || entry.level == LogLevel::Exception) && GetRemoteBool("log", true))
        AnalyticsCustomSingleParam(isError ? "error" : "exception", entry.message + "\n" + entry.trace);
}

void KavoApplication::AnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value)
{
    AnalyticsCustom(eventName, AnalyticsParams{{key, value}});
}

bool KavoApplication::AdsDisable() const
{
    return Store::GetInt(kAdsDisableKey) != 0;
}

void KavoApplication::SetAdsDisable(bool disable)
{
    Store::SetInt(kAdsDisableKey, disable);
    Store::Save();
}

// SetAdsDisable only stores the flag, so a banner already on screen has to be hidden separately.
void KavoApplication::DisableAds()
{
    SetAdsDisable(true);
    HideBanner();
}

void KavoApplication::ShowIncentivizedAd(RewardCallback completed, float maxWaitingtimeForRewards)
{
    ShowIncentivizedAdForTag(kIncentivizedTag, std::move(completed), maxWaitingtimeForRewards);
}

void KavoApplication::ShowIncentivizedAdForTag(const std::string& tag, RewardCallback completed)
{
    ShowIncentivizedAdForTag(tag, std::move(completed), kRewardWaitSeconds);
}

KavoApplication::Channel KavoApplication::UnknownChannel(const std::string& name)
{
    LogWarning("There is no channel \"{}\"; taking \"{}\"", name, EnumName(Channel::direct));
    return Channel::direct;
}

void KavoApplication::Login()
{
    Social::Current().Authenticate();
    SetUpCrossPromotion();
}

// The result comes through the two login events, so the handlers are in place before the request
// starts. Login() is virtual and runs the platform's own way of signing in. Removing the old
// handlers first keeps a repeated call from being answered twice by one event.
void KavoApplication::Login(ResultCallback callback)
{
    _loginCallback = std::move(callback);
    mLoginHandlers.RemoveAll();
    mLoginHandlers.Add(onLoginSucceed, this, [this](const std::string& message) { FinishLogin(true, message); });
    mLoginHandlers.Add(onLoginFailed, this, [this](const std::string& message) { FinishLogin(false, message); });
    Login();
}

// Whichever event came, both handlers go, so a later login event does not run this callback again.
void KavoApplication::FinishLogin(bool ok, const std::string& message)
{
    mLoginHandlers.RemoveAll();
    _loginCallback(ok, message);
}

void KavoApplication::SetUpCrossPromotion()
{
    MoreGameManager::Instance().Setup(deviceInfo(), appIcon());
}

// Nothing is sent unless a variant overrides leaderboardSupported, which is false by default, and
// the player is signed in.
void KavoApplication::ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId)
{
    if (leaderboardSupported() && Social::Current().IsAuthenticated())
        Social::Current().ReportScore(score, boardId);
}

bool KavoApplication::ShowLeaderboard()
{
    if (!leaderboardSupported() || !Social::Current().IsAuthenticated())
        return false;
    Social::Current().ShowLeaderboard();
    return true;
}

// The default for platforms without withdrawals: it fails at once, before the call returns.
void KavoApplication::Withdraw(WithdrawWay, int, ResultCallback callback)
{
    callback(false, "Platform not supported !");
}

void KavoApplication::SetIsTapticImpactOpened(bool opened)
{
    Store::SetInt(kHapticsKey, opened);
    mIsTapticImpactOpened = opened;
}

// The platform's Share takes a path, so the image goes through a file first. Its name is fixed, so
// each share replaces the picture of the last; if writing fails, nothing is shared.
void KavoApplication::Share(const std::string& text, const Bitmap& image)
{
    const std::string path = DataPath("temp_share_image.png");
    if (WriteFileAtomically(path, image.EncodePng()))
        Share(text, path);
}

void KavoApplication::CallAndroid(const std::string& methodName, const JavaArguments& args)
{
    // The base CallActivity returns nothing, which is how a platform without an activity is
    // recognised. The method's own result is dropped here; the template overload returns it.
    if (!CallActivity(methodName, args))
        LogInfo("CallAndroid only works on Android !");
}

} // namespace larkspur
