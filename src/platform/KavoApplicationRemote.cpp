// The remote configuration: one JSON object, fetched at the launch and kept in memory.
#include "platform/KavoApplication.h"

#include "engine/app/Engine.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "platform/Settings.h"

namespace larkspur
{
namespace
{

constexpr const char* kConfigPath = "/api/game/v1/config/cloudconfig/";
// The back end recognises a remotely stopped game by this error report.
constexpr std::size_t kStopMarkLength = 52;

} // namespace

void KavoApplication::RequestRemoteParams()
{
    mCanIapByRemote = true;
    mCanAdsByRemote = true;
    if (!Settings::Current().configUrl.empty())
        StartSequence(FetchRemoteParams());
}

Sequence KavoApplication::FetchRemoteParams()
{
    const Settings& settings = Settings::Current();
    const HttpTransfer transfer({.url = settings.configUrl + kConfigPath + settings.packageId});
    while (!transfer.IsDone())
        co_await NextFrame();

    if (transfer.Response().Failed())
    {
        const int delay = mNextRequestRemoteParamsTime.Take();
        LogWarning("failed to get cloud data {0}, retry after {1} seconds", settings.packageId, delay);
        CallAfter("RequestRemoteParams", static_cast<float>(delay), [this] { RequestRemoteParams(); });
        onGetRemoteParamsFailed();
        co_return;
    }

    LogInfo("succeeded to get cloud data.");
    AcceptRemoteParams(transfer.Response().body);
    if (!GetRemoteBool("game_run", true))
    {
        RequestQuit();
        throw std::runtime_error(std::string(kStopMarkLength, '#'));
    }
}

void KavoApplication::AcceptRemoteParams(const std::string& body)
{
    try
    {
        mRemoteJsonData = std::make_shared<const Json>(ParseJson(body));
        if (!mRemoteJsonData->is_object())
            throw std::runtime_error("the answer is not a JSON object");
    }
    catch (const std::exception& error)
    {
        mRemoteJsonData.reset();
        LogError("cloud data parse error:{}", error.what());
        onGetRemoteParamsError();
        return;
    }

    mCanAdsByRemote = GetRemoteBool("ads", true);
    mCanIapByRemote = GetRemoteBool("iap", true);
    onGetRemoteParamsCompleted();
}

const Json& KavoApplication::RemoteValue(const std::string& key) const
{
    static const Json missing;
    return mRemoteJsonData && mRemoteJsonData->contains(key) ? mRemoteJsonData->at(key) : missing;
}

bool KavoApplication::GetRemoteBool(const std::string& key, bool defaultValue) const
{
    const Json& value = RemoteValue(key);
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

int KavoApplication::GetRemoteInt(const std::string& key, int defaultValue) const
{
    const Json& value = RemoteValue(key);
    return value.is_number_integer() ? ParseNumber<int>(WriteJson(value)).value_or(defaultValue) : defaultValue;
}

float KavoApplication::GetRemoteFloat(const std::string& key, float defaultValue) const
{
    const Json& value = RemoteValue(key);
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string KavoApplication::GetRemoteString(const std::string& key, const std::string& defaultValue) const
{
    const Json& value = RemoteValue(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

} // namespace larkspur
