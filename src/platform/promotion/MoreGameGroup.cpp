/*
 * Takes one site through its round: fetch a promotion, check the display cap, get the video onto
 * the disk and wait to be shown. OnUpdate starts a round when the state is Waiting. The fetch and
 * the download then run as sequences that look at their transfer once a frame, and a failed
 * transfer schedules another try by the shared delay. Load joins the two halves and also takes
 * promotions restored from the cache. Init must come first, since a group in the state None does
 * nothing.
 */
#include "platform/promotion/MoreGameGroup.h"

#include "engine/base/Files.h"
#include "engine/net/Url.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"
#include "platform/promotion/MoreGameManager.h"
#include "platform/promotion/ServiceReply.h"

namespace larkspur
{
namespace
{

// 64 MiB, or 67,108,864 bytes. The video is held in memory as the reply's body until it is
// written.
constexpr std::size_t kLargestVideoBytes = 64 << 20;
// Display windows are counted from 0001-01-01.
constexpr std::int64_t kSecondsBeforeUnixEpoch = 62135596800;

struct GroupEvents
{
    Event<> updateBuffer;
};

// Takes the name in any case or its number: "Splash" and "1" both give Splash. Anything else
// throws.
MoreGameFormat ReadFormat(const Json& promotion)
{
    const std::string format = ToLower(RequiredText(promotion, "adFormat"));
    if (format == "native" || format == "0")
        return MoreGameFormat::Native;
    if (format == "splash" || format == "1")
        return MoreGameFormat::Splash;
    ThrowUnreadable("adFormat");
}

// The name is joined to a folder, so separators are refused: "a/b" would point into another
// folder.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && !HasControlCharacter(name);
}

} // namespace

void MoreGameMaterial::Serialize(const Json& material, const std::string& folder)
{
    adId = RequiredInteger<std::int64_t>(material, "adId");
    videoUrl = RequiredText(material, "videoUrl");
    if (!Url::Parse(videoUrl))
        ThrowUnreadable("videoUrl");
    videoHash = RequiredText(material, "videoHash");
    if (!IsPlainFileName(videoHash))
        ThrowUnreadable("videoHash");
    videoFile = folder + videoHash + ".mp4";
    url = RequiredText(material, "url");
    appid = RequiredText(material, "appId");
    title = RequiredText(material, "title");
    description = RequiredText(material, "description");
}

Event<>& MoreGameGroup::onUpdateBuffer()
{
    return RunState<GroupEvents>().updateBuffer;
}

void MoreGameGroup::Init(const std::string& siteName)
{
    mSiteName = siteName;
    mState = MoreGameState::Waiting;
}

void MoreGameGroup::Init(const std::string& siteName, const Json& promotion)
{
    mSiteName = siteName;
    // Set before Load, which reaches Completed at once when the video is already on disk; set
    // afterwards, it would undo that.
    mState = MoreGameState::Processing;
    Load(promotion);
}

void MoreGameGroup::SetState(MoreGameState state)
{
    // Stored before the event, because the manager's handler reads the state: Completed puts the
    // promotion into the cache, Displaying takes it out.
    mState = state;
    if (state == MoreGameState::Completed || state == MoreGameState::Displaying)
        onUpdateBuffer()();
}

std::string MoreGameGroup::playTimesKey() const
{
    // The window's number is part of the key, so a new window counts under a new key and nothing
    // has to be reset. With adsetId 7 and frequencyDuration 86400, the local day 1970-01-01 gives
    // "mg_7_719162" and the next day "mg_7_719163".
    const std::int64_t localSeconds = Time::UnixSeconds() + Time::LocalOffsetSeconds() + kSecondsBeforeUnixEpoch;
    return fmt::format("mg_{0}_{1}", adsetId, localSeconds / frequencyDuration);
}

int MoreGameGroup::playTimes() const
{
    return Store::GetInt(playTimesKey());
}

void MoreGameGroup::SetPlayTimes(int count)
{
    Store::SetInt(playTimesKey(), count);
    Store::Save();
}

void MoreGameGroup::Display()
{
    SetState(MoreGameState::Displaying);
    SetPlayTimes(playTimes() + 1);
}

void MoreGameGroup::OnUpdate()
{
    if (mState != MoreGameState::Waiting)
        return;
    mNextFetchDelay = {};
    // Leaves Waiting before the fetch starts, or the next frame would start a second one.
    mState = MoreGameState::Processing;
    OnFetchMoreGame();
}

void MoreGameGroup::OnFetchMoreGame()
{
    StartSequence(FetchMoreGame());
}

// An unreadable reply ends the sequence with its exception, and leaves the site without a promotion for this run.
Sequence MoreGameGroup::FetchMoreGame()
{
    Json body;
    body["site"] = mSiteName;
    const HttpTransfer transfer = MoreGameManager::Instance().Post(MoreGameManager::api__AdList, body);
    while (!transfer.IsDone())
        co_await NextFrame();

    if (transfer.Response().Failed())
        co_return RetryFetch();

    const Json reply = ParseJson(transfer.Response().body);
    if (ReportsSuccess(reply) && !reply.at("data").is_null())
        Load(reply.at("data"));
    else
        RetryFetch();
}

void MoreGameGroup::RetryFetch()
{
    Log("no promotion to show yet; asking again later");
    CallAfter("OnFetchMoreGame", static_cast<float>(mNextFetchDelay.Take()), [this] { OnFetchMoreGame(); });
}

void MoreGameGroup::Load(const Json& promotion)
{
    data = std::make_shared<const Json>(promotion);
    siteId = RequiredInteger<std::int64_t>(promotion, "siteId");
    adsetId = RequiredInteger<std::int64_t>(promotion, "adsetId");
    adFormat = ReadFormat(promotion);
    closableDelay = RequiredInteger<int>(promotion, "closableDelay");
    // At least 1, because playTimesKey divides by it.
    frequencyDuration = std::max(1, RequiredInteger<int>(promotion, "frequencyDuration"));
    frequencyLimit = RequiredInteger<int>(promotion, "frequencyLimit");
    material.Serialize(RequiredMember(promotion, "material"), MoreGameManager::Instance().moreGamePath());

    // The count's key is built from adsetId and frequencyDuration, so both must be read by now. At
    // the cap nothing is downloaded, and the service is asked again later.
    if (canPlay())
        VerifyFile();
    else
        RetryFetch();
}

// A video only gets its name once it has been written whole, so a file of that name is the video.
void MoreGameGroup::VerifyFile()
{
    if (FileExists(material.videoFile))
        SetState(MoreGameState::Completed);
    else
        OnDownloadVideo();
}

void MoreGameGroup::OnDownloadVideo()
{
    StartSequence(DownloadVideo());
}

Sequence MoreGameGroup::DownloadVideo()
{
    const HttpTransfer transfer({.url = material.videoUrl, .sizeLimit = kLargestVideoBytes});
    while (!transfer.IsDone())
        co_await NextFrame();

    // The body of a failed transfer is not written, and a failed write is retried like a failed
    // transfer.
    if (!transfer.Response().Failed() && WriteFileAtomically(material.videoFile, transfer.Response().body))
        SetState(MoreGameState::Completed);
    else
    {
        Log("the video is not on disk yet; downloading it again later");
        CallAfter("OnDownloadVideo", static_cast<float>(mNextFetchDelay.Take()), [this] { OnDownloadVideo(); });
    }
}

} // namespace larkspur
