// The build's settings: CMake cache variables, of which the environment can override the first three.
#pragma once

#include <string>

namespace larkspur
{

struct Settings
{
    // Base addresses without a final slash; empty when there is no such service.
    std::string configUrl; // LARKSPUR_CONFIG_URL
    std::string promoUrl;  // LARKSPUR_PROMO_URL
    std::string promoKey;  // LARKSPUR_PROMO_KEY; a secret, never to be logged
    std::string packageId;
    std::string appVersion;
    std::string productCode;

    // Read once a run. An address that is neither https nor on loopback is logged and counts as empty.
    static const Settings& Current();
};

} // namespace larkspur
