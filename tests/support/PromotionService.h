// A cross-promotion service on loopback. While it lives, the game's settings point at it.
#pragma once

#include "engine/json/Json.h"
#include "support/LoopbackServer.h"
#include "support/SampleVideo.h"

namespace larkspur
{

// Construction points the environment at this server and registers the replies, so code that reads
// those settings has to run after it.
class PromotionService : public engine::LoopbackServer
{
public:
    static constexpr const char* kSite = "Moregame_home";
    static constexpr const char* kKey = "TestKey0123456789TestKey0123456789TestKe";

    PromotionService()
    {
        setenv("LARKSPUR_PROMO_URL", Url().c_str(), 1);
        setenv("LARKSPUR_PROMO_KEY", kKey, 1);
        Serve("/api/sdk/v4/appLaunch", {R"({"code": 0, "data": [{"site": "Moregame_home"}]})"});
        Serve("/video.mp4", {engine::MakeSampleVideo()});
        Offer(Promotion());
    }

    // Sets the URL to an empty string instead of removing it, so a later getenv still finds the
    // variable. The key stays as it was set.
    ~PromotionService() { setenv("LARKSPUR_PROMO_URL", "", 1); }

    // It may be shown twice a day.
    engine::Json Promotion() const
    {
        // The siteId is 2^53 + 1, the first whole number that a double cannot hold: a reader that
        // went through double would get 9007199254740992.
        engine::Json promotion = engine::ParseJson(R"({
            "siteId": 9007199254740993, "adsetId": "5", "adFormat": "NATIVE", "closableDelay": 0,
            "frequencyDuration": 86400, "frequencyLimit": 2,
            "material": {"adId": 77, "videoHash": "abc123", "url": "market://details?id=hop", "appId": "hop",
                         "title": "Harbour Hop", "description": "Leap from boat to boat"}})");
        // Filled in at run time, because the address is this server's own.
        promotion["material"]["videoUrl"] = Url("/video.mp4");
        return promotion;
    }

    void Offer(const engine::Json& promotion)
    {
        Serve("/api/sdk/v4/adList", {engine::WriteJson({{"code", 0}, {"data", promotion}})});
    }
};

} // namespace larkspur
