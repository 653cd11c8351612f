#include "platform/KavoApplicationStandaloneImp.h"

#include "engine/storage/Store.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/Random.h"

namespace larkspur
{
namespace
{

constexpr int kBannerHeight = 100;

bool HalfOfTheTime()
{
    return Random::Range(0, 2) == 0;
}

} // namespace

void KavoApplicationStandaloneImp::ManuallyInitializeAds(AdsType type)
{
    LogInfo("手动初始化广告: {0}", EnumName(type));
}

void KavoApplicationStandaloneImp::ShowAdDebugger()
{
    LogInfo("显示广告调试框!");
}

void KavoApplicationStandaloneImp::ShowBanner(bool, const std::string&)
{
    if (!AdsDisable())
        LogInfo("ShowBanner");
}

void KavoApplicationStandaloneImp::HideBanner()
{
    LogInfo("HideBanner");
}

int KavoApplicationStandaloneImp::GetBannerHeight()
{
    return kBannerHeight;
}

bool KavoApplicationStandaloneImp::IsInterstitialAdAvailableForTag(const std::string&)
{
    return !AdsDisable() && HalfOfTheTime();
}

void KavoApplicationStandaloneImp::ShowInterstitialAd(Action completed)
{
    completed();
    LogInfo("ShowInterstitialAd");
}

void KavoApplicationStandaloneImp::ShowInterstitialAd()
{
    if (IsInterstitialAdAvailable())
        ShowInterstitialAd(Action{});
}

void KavoApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag, Action completed)
{
    completed();
    LogInfo("ShowInterstitialAd:{}", tag);
}

void KavoApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag)
{
    if (IsInterstitialAdAvailableForTag(tag))
        ShowInterstitialAdForTag(tag, {});
}

bool KavoApplicationStandaloneImp::IsIncentivizedAdAvailableForTag(const std::string&)
{
    return HalfOfTheTime();
}

void KavoApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string&, RewardCallback completed, float)
{
    completed(true);
    LogInfo("ShowIncentivizedAd");
}

bool KavoApplicationStandaloneImp::IsNativeAdReady()
{
    return !AdsDisable() && HalfOfTheTime();
}

void KavoApplicationStandaloneImp::IapBuy(const std::string& productIdentifier, PurchaseCallback callback)
{
    if (!callback)
        return;
    SaveAsPurchased(productIdentifier);
    callback(true, productIdentifier, "");
}

KavoApplication::Channel KavoApplicationStandaloneImp::channel()
{
    const std::string name = Store::GetString("channel", EnumName(Channel::direct));
    const std::optional<Channel> known = ParseEnum<Channel>(name);
    return known ? *known : UnknownChannel(name);
}

std::string KavoApplicationStandaloneImp::appTag()
{
    return Store::GetString("app_tag");
}

std::string KavoApplicationStandaloneImp::udid()
{
    return DeviceUniqueIdentifier();
}

void KavoApplicationStandaloneImp::QuitApp()
{
    LogInfo("QuitApp");
}

void KavoApplicationStandaloneImp::RateByUrl()
{
    LogInfo("RateByUrl");
}

void KavoApplicationStandaloneImp::RateInGame()
{
    LogInfo("RateInGame");
}

void KavoApplicationStandaloneImp::Share(const std::string& text, const std::string& imagePath)
{
    LogInfo("{0} -  {1}", text, imagePath);
}

void KavoApplicationStandaloneImp::SendEmail(const std::string& subject, const std::string& recipients,
                                             const std::string& emailBody)
{
    LogInfo("SendEmail: subject:{0}  recipients:{1} emailBody:{2}", subject, recipients, emailBody);
}

void KavoApplicationStandaloneImp::WriteText2Pasteboard(const std::string& text)
{
    LogInfo("WriteText2Pasteboard =>text:{0}", text);
}

void KavoApplicationStandaloneImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value)
{
    LogInfo("向原生代码写入 Key:{0} Value:{1}", key, value);
}

} // namespace larkspur
