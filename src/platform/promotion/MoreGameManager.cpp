/*
 * Owns one group for each site and connects the groups with the service, the cache and the views.
 * Setup prepares the headers and device information, restores the cached groups and then asks the
 * service for its sites; each site not yet known gets a group that fetches its own promotion. The
 * show operations hand the first fitting Completed group to a view, whose display and click events
 * come back here and are posted as reports. The groups' own event rewrites the cache.
 */
#include "platform/promotion/MoreGameManager.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "platform/Settings.h"
#include "platform/promotion/ExtensionMethod.h"
#include "platform/promotion/MoreGameView.h"
#include "platform/promotion/ServiceReply.h"

#include <filesystem>

namespace larkspur
{
namespace
{

constexpr const char* kLaunchFailed = "failed to get moregame data : ";

struct Recorded
{
    Handle<MoreGameManager> _Instance;
};

// The view is created and given its callback before Display runs, so onClosed is in place from the
// first moment the view shows anything.
template <class View>
View* DisplayOn(GameObject& node, MoreGameGroup& group, Action onClosed = {})
{
    View& view = node.AddComponent<View>();
    view.onClosed = std::move(onClosed);
    view.Display(group);
    return &view;
}

} // namespace

MoreGameManager& MoreGameManager::Instance()
{
    if (MoreGameManager* manager = RunState<Recorded>()._Instance.Get())
        return *manager;
    return GameObject::Create("__moregamemanager__").AddComponent<MoreGameManager>();
}

void MoreGameManager::OnCreate()
{
    RunState<Recorded>()._Instance = this;
    Object().KeepAcrossScenes();
    MoreGameView::onClick().Add(this, &MoreGameManager::OnTrackClick);
    MoreGameView::onDisplay().Add(this, &MoreGameManager::OnTrackDisplay);
    // Subscribed before any group exists, so a cached group that becomes Completed while
    // LoadBuffer is still running is heard too.
    MoreGameGroup::onUpdateBuffer().Add(this, &MoreGameManager::UpdateBuffer);
}

void MoreGameManager::Setup(const std::string& deviceInfoJson, const std::string& icon)
{
    Setup(Settings::Current().promoKey, deviceInfoJson, icon);
}

void MoreGameManager::Setup(const std::string& apiKey, const std::string& deviceInfoJson, const std::string& icon)
{
    // The flag is set by the first call even when that call ends early for want of a service
    // address.
    if (std::exchange(mHasSetup, true))
        return;

    appIcon = icon;
    const std::optional<Json> device = TryParseJson(deviceInfoJson);
    // Device information that is not a JSON object is replaced by an empty object, not reported.
    deviceInfo = std::make_shared<const Json>(device && device->is_object() ? *device : Json::object());
    httpHeader = {{"Content-Type", "application/json"},
                  {"bundleId", Settings::Current().packageId},
                  {"version", version},
                  {"apiKey", apiKey}};
    if (Settings::Current().promoUrl.empty())
        return;

    // The cached sites must be in the list before the launch reply is read, or ReadLaunchReply
    // would add them a second time.
    LoadBuffer();
    OnLaunch();
}

std::string MoreGameManager::moreGamePath() const
{
    const std::string folder = DataPath("MoreGame");
    std::error_code ignored; // writing into it reports the failure
    std::filesystem::create_directories(folder, ignored);
    return folder + "/";
}

HttpTransfer MoreGameManager::Post(const char* path, Json body) const
{
    // Before Setup the pointer is null, and an empty object is sent. The body is a copy, so the
    // caller's stays as it was.
    body["deviceInfo"] = deviceInfo ? *deviceInfo : Json::object();
    return ExtensionMethod::SendWebRequest({Settings::Current().promoUrl + path, WriteJson(body)}, httpHeader);
}

// Compares names exactly and in any state; an empty site is no wildcard here, unlike in
// GetValidMoreGame.
MoreGameGroup* MoreGameManager::FindGroup(const std::string& site) const
{
    for (const Handle<MoreGameGroup>& group : mAdGroups)
        if (group->SiteName() == site)
            return group.Get();
    return nullptr;
}

// The reference is to the component, not to the list's element, so it stays good when the list
// grows or drops its handle.
MoreGameGroup& MoreGameManager::AddGroup()
{
    return *mAdGroups.emplace_back(Object().AddComponent<MoreGameGroup>());
}

// Answers the first match in list order. With "menu" still Processing and "shop" Completed in the
// same format, an empty site gives "shop" and "menu" gives null. The display cap is not checked
// here but in the group's Load, before the video is looked for.
MoreGameGroup* MoreGameManager::GetValidMoreGame(const std::string& site, MoreGameFormat format) const
{
    for (const Handle<MoreGameGroup>& group : mAdGroups)
    {
        const bool ready = group->state() == MoreGameState::Completed && group->adFormat == format;
        if (ready && (site.empty() || group->SiteName() == site))
            return group.Get();
    }
    return nullptr;
}

void MoreGameManager::LoadBuffer()
{
    const std::optional<Json> cache = TryParseJson(Store::GetString(mBufferPlayerPrefsKey));
    if (!cache || !cache->is_object())
    {
        Store::DeleteKey(mBufferPlayerPrefsKey);
        return;
    }

    for (const auto& site : cache->items())
    {
        MoreGameGroup& group = AddGroup();
        // Each site is tried by itself, so an unreadable entry costs only that site. Init may
        // already rewrite the stored cache through UpdateBuffer; the loop is not disturbed, as it
        // reads the parsed copy.
        try
        {
            group.Init(site.key(), site.value());
        }
        catch (const std::exception&)
        {
            // Forgotten, so that the launch reply brings the site back as a new one.
            mAdGroups.pop_back();
            group.DestroyImmediately();
        }
    }
}

// Builds the cache anew from the Completed groups. With "menu" Completed and "shop" Displaying,
// only "menu" is kept, so the next launch does not restore a promotion that has already been
// shown.
void MoreGameManager::UpdateBuffer()
{
    Json cache = Json::object();
    for (const Handle<MoreGameGroup>& group : mAdGroups)
        if (group->state() == MoreGameState::Completed && group->data)
            cache[group->SiteName()] = *group->data;
    Store::SetString(mBufferPlayerPrefsKey, cache.empty() ? "" : WriteJson(cache));
    Store::Save();
}

void MoreGameManager::OnLaunch()
{
    StartSequence(Launch());
}

// Only a failed transfer is tried again. A reply that arrives but reports an error or cannot be
// read is logged and ends the launch, while the groups already in the list carry on.
Sequence MoreGameManager::Launch()
{
    const HttpTransfer transfer = Post(api__AppLaunch, Json::object());
    while (!transfer.IsDone())
        co_await NextFrame();

    if (transfer.Response().Failed())
    {
        LogInfo("{}{}", kLaunchFailed, transfer.Response().error);
        CallAfter("OnLaunch", static_cast<float>(mNextFetchDelay.Take()), [this] { OnLaunch(); });
        co_return;
    }

    try
    {
        ReadLaunchReply(ParseJson(transfer.Response().body));
        LogInfo("success to get moregame data.");
    }
    catch (const std::exception& error)
    {
        LogWarning("{}{}", kLaunchFailed, error.what());
    }
}

void MoreGameManager::ReadLaunchReply(const Json& reply)
{
    if (!ReportsSuccess(reply))
        throw std::runtime_error(RequiredText(reply, "msg"));

    const Json& sites = RequiredMember(reply, "data");
    if (!sites.is_array())
        throw std::runtime_error("\"data\" is not an array");
    // Looking up each name before adding it also covers a site listed twice in one reply. An entry
    // without "site" throws, but the groups added before it stay.
    for (const Json& entry : sites)
        if (const std::string site = RequiredText(entry, "site"); !FindGroup(site))
            AddGroup().Init(site);
}

void MoreGameManager::OnTrackDisplay(MoreGameGroup& group)
{
    StartSequence(TrackMoreGame(group, api__Display));
}

void MoreGameManager::OnTrackClick(MoreGameGroup& group)
{
    StartSequence(TrackMoreGame(group, api__Click));
}

Sequence MoreGameManager::TrackMoreGame(Handle<MoreGameGroup> group, const char* path)
{
    Json report;
    // Copied before the first wait, since the group may take up another promotion while the report
    // is under way. The outcome of the report is not read, and a failed one is not repeated.
    report["siteId"] = group->siteId;
    report["adId"] = group->material.adId;
    const HttpTransfer transfer = Post(path, report);
    while (!transfer.IsDone())
        co_await NextFrame();
}

// Does not ask whether a native view is already live, so a show operation can still answer null
// after this gave true.
bool MoreGameManager::IsNativeReady(const std::string& site) const
{
    return GetValidMoreGame(site, MoreGameFormat::Native) != nullptr;
}

MoreGameViewNative* MoreGameManager::ShowNativeWithSite(const std::string& site, const std::string& templatePath,
                                                        GameObject* parent)
{
    MoreGameGroup* group = GetValidMoreGame(site, MoreGameFormat::Native);
    // Checked before Instantiate, so that a refusal leaves no object behind.
    if (!group || MoreGameViewNative::active())
        return nullptr;
    return DisplayOn<MoreGameViewNative>(Instantiate(templatePath, parent), *group);
}

MoreGameViewNative* MoreGameManager::ShowNativeWithSite(const std::string& site, GameObject* parent)
{
    return ShowNativeWithSite(site, "Prefabs/MoreGameNativeTemplate", parent);
}

MoreGameViewNative* MoreGameManager::ShowNative(const std::string& templatePath, GameObject* parent)
{
    return ShowNativeWithSite("", templatePath, parent);
}

// The view becomes a component of the caller's node, so closing it destroys that node.
MoreGameViewNative* MoreGameManager::ShowNativeInNode(const std::string& site, GameObject& rootNode)
{
    MoreGameGroup* group = GetValidMoreGame(site, MoreGameFormat::Native);
    MoreGameViewNative* view =
        group && !MoreGameViewNative::active() ? DisplayOn<MoreGameViewNative>(rootNode, *group) : nullptr;
    rootNode.SetActive(view != nullptr);
    return view;
}

void MoreGameManager::HideNative()
{
    if (MoreGameViewNative* view = MoreGameViewNative::active())
        view->Close();
}

bool MoreGameManager::IsSplashReady(const std::string& site) const
{
    return GetValidMoreGame(site, MoreGameFormat::Splash) != nullptr;
}

// When null is returned, closeCallback is dropped without being called; the caller must go on by
// itself.
MoreGameViewSplash* MoreGameManager::ShowSplashWithSite(const std::string& site, const std::string& templatePath,
                                                        Action closeCallback)
{
    MoreGameGroup* group = GetValidMoreGame(site, MoreGameFormat::Splash);
    if (!group || MoreGameViewSplash::active())
        return nullptr;
    return DisplayOn<MoreGameViewSplash>(Instantiate(templatePath), *group, std::move(closeCallback));
}

MoreGameViewSplash* MoreGameManager::ShowSplashWithSite(const std::string& site, Action closeCallback)
{
    return ShowSplashWithSite(site, "Prefabs/MoreGameSplashTemplate", std::move(closeCallback));
}

MoreGameViewSplash* MoreGameManager::ShowSplash(const std::string& templatePath, Action closeCallback)
{
    return ShowSplashWithSite("", templatePath, std::move(closeCallback));
}

} // namespace larkspur
