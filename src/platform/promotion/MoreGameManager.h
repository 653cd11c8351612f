// The cross-promotion client: asks a web service which other games to promote at each placement ("site"), keeps the
// last promotions for the next launch, and shows them.
#pragma once

#include "core/Prelude.h"
#include "engine/json/JsonFwd.h"
#include "engine/net/Http.h"
#include "platform/RetryDelay.h"
#include "platform/promotion/MoreGameGroup.h"

namespace larkspur
{

class MoreGameViewNative;
class MoreGameViewSplash;

// An empty site stands for any. Each show operation answers null when no promotion is ready, or a view of its kind
// is already live.
class MoreGameManager : public Component
{
public:
    static constexpr const char* version = "u4.0.0";
    // Below the service's base address.
    static constexpr const char* api__AdList = "/api/sdk/v4/adList";
    static constexpr const char* api__Click = "/api/sdk/v4/click";
    static constexpr const char* api__Display = "/api/sdk/v4/display";
    static constexpr const char* api__AppLaunch = "/api/sdk/v4/appLaunch";

    static MoreGameManager& Instance();

    // Only the first call counts. Without a service address there are never any promotions.
    void Setup(const std::string& apiKey, const std::string& deviceInfoJson, const std::string& appIcon);
    void Setup(const std::string& deviceInfoJson, const std::string& appIcon);

    bool IsNativeReady(const std::string& site = {}) const;
    MoreGameViewNative* ShowNativeWithSite(const std::string& site, const std::string& templatePath,
                                           GameObject* parent);
    MoreGameViewNative* ShowNativeWithSite(const std::string& site, GameObject* parent);
    MoreGameViewNative* ShowNative(const std::string& templatePath, GameObject* parent);
    MoreGameViewNative* ShowNative(GameObject* parent) { return ShowNativeWithSite("", parent); }
    // Turns the node itself into the view, and leaves it active exactly when there is one.
    MoreGameViewNative* ShowNativeInNode(const std::string& site, GameObject& rootNode);
    MoreGameViewNative* ShowNativeInNode(GameObject& rootNode) { return ShowNativeInNode("", rootNode); }
    void HideNative();

    bool IsSplashReady(const std::string& site = {}) const;
    MoreGameViewSplash* ShowSplashWithSite(const std::string& site, const std::string& templatePath,
                                           Action closeCallback);
    MoreGameViewSplash* ShowSplashWithSite(const std::string& site, Action closeCallback);
    MoreGameViewSplash* ShowSplash(const std::string& templatePath, Action closeCallback);
    MoreGameViewSplash* ShowSplash(Action closeCallback) { return ShowSplashWithSite("", std::move(closeCallback)); }

    // The folder of the downloaded videos, with a final slash.
    std::string moreGamePath() const;
    // Posts to one of the service's paths; the device information is added to the body as its last member.
    HttpTransfer Post(const char* path, Json body) const;

    std::shared_ptr<const Json> deviceInfo;
    std::string appIcon;
    HttpHeaders httpHeader;

protected:
    void OnCreate() override;

private:
    MoreGameGroup* FindGroup(const std::string& site) const;
    MoreGameGroup& AddGroup();
    MoreGameGroup* GetValidMoreGame(const std::string& site, MoreGameFormat format) const;

    void LoadBuffer();
    void UpdateBuffer();

    void OnLaunch();
    Sequence Launch();
    void ReadLaunchReply(const Json& reply);

    void OnTrackDisplay(MoreGameGroup& group);
    void OnTrackClick(MoreGameGroup& group);
    Sequence TrackMoreGame(Handle<MoreGameGroup> group, const char* path);

    bool mHasSetup = false;
    RetryDelay mNextFetchDelay;
    const std::string mBufferPlayerPrefsKey = std::string("moregame_buffer_") + version;
    // In the order in which their sites became known.
    std::vector<Handle<MoreGameGroup>> mAdGroups;
};

} // namespace larkspur
