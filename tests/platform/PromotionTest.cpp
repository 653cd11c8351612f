/*
 * Tests the promotion flow from the launch request to the click report against a local service
 * that records its requests. LogIn starts a run, logs in and waits for the traffic to settle; a
 * test then shows a view, taps it and compares what the service received, what was opened and what
 * the screen shows. The data folder outlives the run, so a second LogIn in the same test meets the
 * cache, the video file and the display count of the first. Replies have to be changed before the
 * request they are meant for.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/json/Json.h"
#include "engine/system/AddressOpener.h"
#include "engine/time/Time.h"
#include "platform/PlatformTest.h"
#include "platform/promotion/MoreGameManager.h"
#include "platform/promotion/MoreGameView.h"
#include "support/PromotionService.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

namespace larkspur
{
namespace
{

using testing::ElementsAre;

constexpr const char* kSite = PromotionService::kSite;
constexpr const char* kLaunch = "/api/sdk/v4/appLaunch";
constexpr const char* kList = "/api/sdk/v4/adList";
constexpr const char* kVideo = "/video.mp4";
constexpr const char* kCacheKey = "moregame_buffer_u4.0.0";

// Takes one request on loopback and keeps its head as it came over the wire, where the order of the headers shows.
class RawListener
{
public:
    // Port 0 lets the system pick a free port, and getsockname reads back which one it was. The
    // thread starts last, once the socket listens and the port is known.
    RawListener()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(mSocket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(mSocket, 1) != 0 ||
            getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        mPort = ntohs(address.sin_port);
        mThread = std::jthread([this] { mHead.set_value(TakeRequest()); });
    }

    // The thread may still be blocked in accept. The shutdown wakes it, and the join follows when
    // the members are destroyed after this body.
    ~RawListener()
    {
        shutdown(mSocket, SHUT_RDWR); // ends a wait for a request that never came
        close(mSocket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", mPort); }
    int Port() const { return mPort; }
    // Blocks until a request has come. It can be called once per listener, since a promise gives
    // out its future a single time.
    std::string Head() { return mHead.get_future().get(); }

private:
    std::string TakeRequest() const
    {
        const int connection = accept(mSocket, nullptr, nullptr);
        std::string request;
        char buffer[4096];
        // A head may arrive in several pieces, so reading goes on until the blank line that ends
        // it, or until the connection closes or fails. Body bytes that came along are cut off
        // below.
        for (ssize_t size; !Contains(request, "\r\n\r\n") && (size = read(connection, buffer, sizeof buffer)) > 0;)
            request.append(buffer, static_cast<std::size_t>(size));
        // The body is 24 bytes long, as its header says. A nonzero code is a refusal, after which
        // the launch is not retried, so one accepted connection is enough.
        constexpr std::string_view kRefusal = "HTTP/1.1 200 OK\r\nContent-Length: 24\r\nConnection: close\r\n\r\n"
                                              R"({"code": 3, "msg": "no"})";
        [[maybe_unused]] const ssize_t written = write(connection, kRefusal.data(), kRefusal.size());
        close(connection);
        return request.substr(0, request.find("\r\n\r\n"));
    }

    int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    int mPort = 0;
    std::promise<std::string> mHead;
    // Declared last so that it is destroyed, and thereby joined, first: the thread still uses the
    // promise and the socket number.
    std::jthread mThread;
};

class PromotionTest : public PlatformTest
{
protected:
    static MoreGameManager& Manager() { return MoreGameManager::Instance(); }
    static bool IsReady() { return Manager().IsNativeReady(kSite); }

    void LogIn()
    {
        Boot().Login();
        // Records each address instead of opening it. The result is true for an address with text
        // in it, which reports the opening as a success.
        AddressOpener::SetLauncher(
            [this](const std::string& address) { return !mOpened.emplace_back(address).empty(); });
        WaitOnline(*this);
    }

    MoreGameViewNative* Show()
    {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        return Manager().ShowNative(&canvas);
    }

    // Judges the video by the one pixel in the middle of the player, as drawn on the captured
    // screen.
    std::string ShownColour() const
    {
        const Vec2 middle = ScreenRect(Get("VideoPlayer")).Center();
        return SampleColorOf(Screen::Capture().At(static_cast<int>(middle.x), static_cast<int>(middle.y)));
    }

    // The text given is only the part before the device information, so it has to end where
    // another member can follow. For example, {"site":"Moregame_home", is completed by
    // "deviceInfo":{"model":"scripted"}}.
    void ExpectRequests(const std::string& path, std::size_t count, const std::string& bodyStart)
    {
        const auto requests = mService.Requests(path);
        EXPECT_EQ(requests.size(), count) << path;
        for (const httplib::Request& request : requests)
        {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.body, bodyStart + R"("deviceInfo":{"model":"scripted"}})");
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
            EXPECT_EQ(request.get_header_value("bundleId"), "com.example.larkspur");
            EXPECT_EQ(request.get_header_value("version"), "u4.0.0");
            EXPECT_EQ(request.get_header_value("apiKey"), PromotionService::kKey);
        }
    }

    PromotionService mService;
    std::vector<std::string> mOpened;
};

TEST_F(PromotionTest, FetchesShowsAndReportsAPromotion)
{
    LogIn();
    Manager().Setup("AnotherKey", R"({"model":"another"})", ""); // only the first set-up counts
    ASSERT_NE(Show(), nullptr);
    Step();
    EXPECT_EQ(ShownColour(), "red");
    const Vec2 middle = ScreenRect(Get("VideoPlayer")).Center();
    EXPECT_EQ(TextOf("Title"), "Harbour Hop");
    EXPECT_EQ(TextOf("Description"), "Leap from boat to boat");
    EXPECT_EQ(Store::GetString(kCacheKey, "unset"), "");

    // Two taps on one view open the link twice and report two clicks, while the view counts as one
    // display.
    TapAt(middle);
    TapAt(middle);
    WaitOnline(*this);
    EXPECT_THAT(mOpened, ElementsAre("market://details?id=hop", "market://details?id=hop"));
    ExpectRequests(kLaunch, 1, "{");
    ExpectRequests(kList, 1, R"({"site":"Moregame_home",)");
    // The site number is 2 to the power 53 plus 1, which a double cannot hold: it would come back
    // as 9007199254740992. It has to stay an integer from the reply to the report.
    ExpectRequests("/api/sdk/v4/display", 1, R"({"siteId":9007199254740993,"adId":77,)");
    ExpectRequests("/api/sdk/v4/click", 2, R"({"siteId":9007199254740993,"adId":77,)");
    // The video request must not carry the service's key, and the key must not reach the log
    // either.
    EXPECT_FALSE(mService.Requests(kVideo).at(0).has_header("apiKey"));
    EXPECT_EQ(CountMessages(PromotionService::kKey), 0u);
}

TEST_F(PromotionTest, SendsTheServiceHeadersInTheirOrder)
{
    RawListener listener;
    // Set before LogIn, whose launch request is the one the listener takes.
    setenv("LARKSPUR_PROMO_URL", listener.Url().c_str(), 1);
    LogIn();
    // The length of 35 is that of the body {"deviceInfo":{"model":"scripted"}}.
    EXPECT_THAT(Split(listener.Head(), "\r\n"),
                ElementsAre("POST /api/sdk/v4/appLaunch HTTP/1.1", fmt::format("Host: 127.0.0.1:{}", listener.Port()),
                            "Accept: */*", "Content-Type: application/json", "bundleId: com.example.larkspur",
                            "version: u4.0.0", fmt::format("apiKey: {}", PromotionService::kKey),
                            "Content-Length: 35"));
}

// The system lists the files mapped into this process here, so the name appears once the library
// is loaded.
bool AreTheCodecsLoaded()
{
    std::ifstream maps("/proc/self/maps");
    return Contains(std::string(std::istreambuf_iterator<char>(maps), {}), "libavcodec");
}

// In a process of its own, since a library once loaded stays.
TEST_F(PromotionTest, TheVideoLibrariesWaitForTheFirstVideo)
{
    // This style starts the test program anew for the child. A plain fork would inherit libraries
    // that an earlier test had loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child passes if the codecs are absent after the login and present after the first view.
    // It leaves through _Exit, which skips destructors and exit handlers, so the exit code depends
    // on this check alone.
    EXPECT_EXIT(
        {
            LogIn();
            const bool early = AreTheCodecsLoaded();
            Show();
            std::_Exit(!early && AreTheCodecsLoaded() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(PromotionTest, TheCacheMakesAPromotionReadyAtTheNextLaunchWithoutTheNetwork)
{
    LogIn();
    // The second run is asked before any wait for the network, so the promotion can only come from
    // what the first run saved. The counts below then show that neither the list nor the video was
    // fetched again.
    Boot().Login();
    EXPECT_TRUE(IsReady());
    WaitOnline(*this);
    EXPECT_EQ(mService.Count(kList), 1u);
    EXPECT_EQ(mService.Count(kVideo), 1u);
}

TEST_F(PromotionTest, KeepsToTheDisplayCapUntilTheWindowChanges)
{
    LogIn();
    for (int display = 0; display < 2; ++display)
    {
        ASSERT_NE(Show(), nullptr);
        Manager().HideNative();
        WaitOnline(*this);
    }
    // The window is a day number. The added seconds are exactly 719162 days, so they shift the
    // number without moving the boundary, which stays at midnight UTC.
    const std::int64_t window = (Time::UnixSeconds() + 62135596800) / 86400;
    EXPECT_EQ(Store::GetInt(fmt::format("mg_5_{}", window)), 2);
    // The count is in the store, so a new run does not reset the cap.
    LogIn();
    WaitOnline(*this, 3);
    EXPECT_FALSE(IsReady());

    // One day moves the window on by exactly one, whatever the time of day. The promotion is ready
    // again from the video file already on disk.
    Time::ShiftWallClock(86400);
    WaitOnline(*this, 4);
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(mService.Count(kVideo), 1u);
}

TEST_F(PromotionTest, RetriesTheLaunchAfterAFailureButNotAfterARefusal)
{
    mService.Serve(kLaunch, {.status = 500});
    LogIn();
    // The first request fails at 0 seconds and the second at 2, and the next is due at 6, so two
    // have been sent after 5 seconds.
    WaitOnline(*this, 5);
    EXPECT_EQ(mService.Count(kLaunch), 2u);

    // The third request meets the refusal. None follows in 30 seconds, although a further retry
    // would have been due by then.
    mService.Serve(kLaunch, {R"({"code": 3, "msg": "unknown app"})"});
    WaitOnline(*this, 30);
    EXPECT_EQ(mService.Count(kLaunch), 3u);
    EXPECT_EQ(CountMessages("failed to get moregame data : unknown app"), 1u);
}

TEST_F(PromotionTest, TheFetchTheDownloadAndTheWriteShareOneDoublingDelay)
{
    // The list has nothing to offer at first, which counts as the first failure and starts the
    // delay at 2 seconds. The failed download makes it 4 and the failed write 8, so the attempts
    // fall at 2, 6 and 14 seconds. With a delay of its own, the download would have been repeated
    // at 4, before the first check at 5.
    mService.Serve(kList, {R"({"code": 0, "data": null})"});
    mService.Serve(kVideo, {.status = 500});
    LogIn();
    mService.Offer(mService.Promotion());
    WaitOnline(*this, 5);
    EXPECT_EQ(mService.Count(kVideo), 1u); // at 2 seconds

    const std::string file = Manager().moreGamePath() + "abc123.mp4";
    // A folder under the video's name makes the write fail although the download succeeds.
    std::filesystem::create_directory(file);
    mService.Serve(kVideo, {"the video"});
    WaitOnline(*this, 8);
    EXPECT_EQ(mService.Count(kVideo), 2u); // at 6 seconds
    ExpectError("abc123.mp4");
    EXPECT_FALSE(IsReady());

    std::filesystem::remove(file);
    WaitOnline(*this, 2); // past 14 seconds
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(ReadFile(file), "the video");
}

TEST_F(PromotionTest, AnUnreadablePromotionIsNeverDownloaded)
{
    // Each case spoils one member of a good promotion: a hash that cannot serve as a file name, an
    // address that is not a web address, a missing title, or text for a number. The hash with a
    // zero inside needs its length, or it would be cut to "a".
    const std::pair<const char*, Json> faults[] = {
        {"videoHash", "../escape"},
        {"videoHash", "a\\b"},
        {"videoHash", ""},
        {"videoHash", std::string("a\0b", 3)},
        {"videoUrl", "file:///etc/passwd"},
        {"title", nullptr},
        {"adId", "seven"},
    };
    for (const auto& [member, value] : faults)
    {
        Json promotion = mService.Promotion();
        promotion["material"][member] = value;
        mService.Offer(promotion);
        LogIn();
        WaitOnline(*this, 3);
        ExpectError(member);
        EXPECT_FALSE(IsReady());
    }
    // One request per case, although each wait of 3 seconds is longer than the first retry delay
    // of 2. An unreadable promotion is therefore not asked for again at once.
    EXPECT_EQ(mService.Count(kList), std::size(faults));
    EXPECT_EQ(mService.Count(kVideo), 0u);
}

TEST_F(PromotionTest, AFileThatIsNoVideoAndALinkThatIsNoStoresHarmNothing)
{
    LogIn();
    // The good video is shown first so that its red picture could linger if the player failed to
    // clear it.
    ASSERT_NE(Show(), nullptr);
    Step();
    EXPECT_EQ(ShownColour(), "red");
    Manager().HideNative();

    Json promotion = mService.Promotion();
    promotion["material"]["url"] = "file:///bin/sh";
    promotion["material"]["videoHash"] = "no-video";
    mService.Offer(promotion);
    mService.Serve(kVideo, {"<html>"});
    WaitOnline(*this);
    const MoreGameViewNative* view = Show();
    ASSERT_NE(view, nullptr);
    Step();
    EXPECT_EQ(ShownColour(), "neither"); // not even the last picture of the video before
    Tap(view->Object());
    WaitOnline(*this);
    // The click is reported, but the link is not handed to the launcher.
    EXPECT_TRUE(mOpened.empty());
    EXPECT_EQ(mService.Count("/api/sdk/v4/click"), 1u);
}

TEST_F(PromotionTest, StartsUpDespiteAnUnreadableCacheAndDeviceText)
{
    // The three texts are broken JSON, JSON of the wrong kind, and an entry that lacks most of its
    // members. Each is put in place before the application is created, and the network then
    // supplies the promotion.
    for (const char* cache : {"{broken", "[1]", R"({"Moregame_home": {"siteId": 1}})"})
    {
        NewRun();
        Store::SetString(kCacheKey, cache);
        Sdk().deviceInformation = "not JSON";
        CreateApp().Login();
        WaitOnline(*this);
        EXPECT_TRUE(IsReady()) << cache;
        EXPECT_EQ(mService.Requests(kLaunch).back().body, R"({"deviceInfo":{}})");
    }
}

TEST_F(PromotionTest, OnlyOneViewOfAKindIsLive)
{
    // Two sites are set up so that the second is ready while the first is on screen. That shows
    // the refusal below comes from the live view and not from a lack of promotions.
    mService.Serve(kLaunch, {R"({"code": 0, "data": [{"site": "a"}, {"site": "b"}]})"});
    LogIn();
    ASSERT_NE(Show(), nullptr);
    EXPECT_TRUE(Manager().IsNativeReady("b"));
    GameObject& node = GameObject::Create("Node");
    EXPECT_EQ(Manager().ShowNativeInNode(node), nullptr);
    EXPECT_FALSE(node.IsActiveSelf());

    // Destroying the canvas takes the view with it and frees the place for the next one.
    Get("Canvas").DestroyImmediately();
    EXPECT_NE(Show(), nullptr);
}

TEST_F(PromotionTest, ASplashIsGoneBeforeItsCloseCallbackRuns)
{
    Json promotion = mService.Promotion();
    // This format makes the promotion a splash, so no native view may claim it, with or without a
    // site.
    promotion["adFormat"] = 1;
    mService.Offer(promotion);
    LogIn();
    EXPECT_FALSE(IsReady() || Manager().IsNativeReady());

    // Starts empty, which tells a callback that did not run from one that found the splash still
    // active.
    std::optional<bool> goneAtClose;
    ASSERT_NE(Manager().ShowSplash({kUnowned, [&] { goneAtClose = !MoreGameViewSplash::active(); }}), nullptr);
    // A tap on the picture opens the link but leaves the splash up, so Close can still be tapped.
    Tap("VideoPlayer");
    EXPECT_EQ(mOpened.size(), 1u);
    Tap("Close");
    EXPECT_EQ(goneAtClose, true);
    WaitOnline(*this);
    EXPECT_TRUE(Manager().IsSplashReady());
}

} // namespace
} // namespace larkspur
