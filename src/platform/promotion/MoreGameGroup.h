// One site of the cross-promotion client: fetches its promotion, downloads the video and keeps to the display cap.
#pragma once

#include "core/Prelude.h"
#include "engine/json/JsonFwd.h"
#include "platform/RetryDelay.h"

namespace larkspur
{

enum class MoreGameFormat
{
    Native, // inside a layout
    Splash, // on its own, with a close button
};

// A group goes round the last four for the whole run. Only a Completed one can be shown.
enum class MoreGameState
{
    None,
    Waiting,
    Processing,
    Completed,
    Displaying,
};

// The promoted game.
struct MoreGameMaterial
{
    // Throws when a member is missing, or unfit to name a file or a download.
    void Serialize(const Json& material, const std::string& folder);

    std::int64_t adId = 0;
    std::string videoUrl;
    std::string videoHash;
    std::string videoFile;
    std::string url; // the store link
    std::string appid;
    std::string title;
    std::string description;
};

class MoreGameGroup : public Component
{
public:
    // Raised whenever a group becomes Completed or Displaying.
    static Event<>& onUpdateBuffer();

    // A site that has yet to fetch its promotion.
    void Init(const std::string& siteName);
    // A site with a cached promotion. Throws when that is unreadable.
    void Init(const std::string& siteName, const Json& promotion);

    const std::string& SiteName() const { return mSiteName; }
    MoreGameState state() const { return mState; }
    void SetState(MoreGameState state);

    // The displays of this ad set in the current time window.
    std::string playTimesKey() const;
    int playTimes() const;
    void SetPlayTimes(int count);
    bool canPlay() const { return playTimes() < frequencyLimit; }

    void Display();
    // Goes on to the next promotion.
    void Release() { mState = MoreGameState::Waiting; }

    std::int64_t siteId = 0;
    std::int64_t adsetId = 0;
    MoreGameFormat adFormat = MoreGameFormat::Native;
    int closableDelay = 0;
    MoreGameMaterial material;
    int frequencyDuration = 1; // the window's length in seconds
    int frequencyLimit = 0;    // displays a window
    // The promotion as it was received, which is what the cache keeps.
    std::shared_ptr<const Json> data;

protected:
    void OnUpdate() override;

private:
    void OnFetchMoreGame();
    Sequence FetchMoreGame();
    void RetryFetch();
    void Load(const Json& promotion);
    void VerifyFile();
    void OnDownloadVideo();
    Sequence DownloadVideo();
    // Writes nothing: a site without promotions retries for the whole run, and its notes would crowd the log.
    void Log(std::string_view /*message*/) const {}

    MoreGameState mState = MoreGameState::None;
    std::string mSiteName;
    // Shared by the fetch and the download.
    RetryDelay mNextFetchDelay;
};

} // namespace larkspur
