#include "platform/Settings.h"

#include "BuildSettings.h"
#include "core/Prelude.h"
#include "engine/net/Url.h"

#include <cstdlib>

namespace larkspur
{
namespace
{

std::string Overridden(const char* variable, const char* built)
{
    const char* value = std::getenv(variable);
    return value ? value : built;
}

std::string ServiceAddress(const char* variable, const char* built)
{
    std::string address = Overridden(variable, built);
    if (address.empty())
        return {};

    const std::optional<Url> url = Url::Parse(address);
    if (!url || !(url->IsSecure() || url->IsLoopback()))
    {
        LogError("{} is ignored: \"{}\" is neither an https address nor one on loopback", variable, address);
        return {};
    }
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

struct RunSettings
{
    Settings settings{
        .configUrl = ServiceAddress("LARKSPUR_CONFIG_URL", build::kConfigUrl),
        .promoUrl = ServiceAddress("LARKSPUR_PROMO_URL", build::kPromoUrl),
        .promoKey = Overridden("LARKSPUR_PROMO_KEY", build::kPromoKey),
        .packageId = build::kPackageId,
        .appVersion = build::kAppVersion,
        .productCode = build::kProductCode,
    };
};

} // namespace

const Settings& Settings::Current()
{
    return RunState<RunSettings>().settings;
}

} // namespace larkspur
