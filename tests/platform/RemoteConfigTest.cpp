/*
 * Tests the settings that are fetched from a server at start and can switch off ads, purchases,
 * error reports or the game itself. BootWith serves a reply and starts a run that fetches it; the
 * tests then read values through the application. A value that is missing or of another type gives
 * way to the caller's default, and failed requests are repeated with a growing delay. Time is
 * driven by the waits, so a request can be expected at an exact second.
 */
#include "platform/PlatformTest.h"
#include "support/LoopbackServer.h"

namespace larkspur
{
namespace
{

const std::string kPath = "/api/game/v1/config/cloudconfig/com.example.larkspur";

class RemoteConfigTest : public PlatformTest
{
protected:
    void BootWith(LoopbackServer::Reply reply)
    {
        // The address and the reply come before Boot, since the request is sent as the application
        // starts.
        setenv("LARKSPUR_CONFIG_URL", mServer.Url("/").c_str(), 1);
        mServer.Serve(kPath, std::move(reply));
        Boot();
        WaitOnline(*this);
    }

    LoopbackServer mServer;
};

TEST_F(RemoteConfigTest, ReadsOnlyValuesOfTheRightType)
{
    // Types are not converted: 30.0 is no integer, 30 is no real number, and "false" or 0 is no
    // switch. The wide value is 2 to the power 31, one more than an int holds, and the widest is 2
    // to the power 64 minus 1.
    BootWith({R"({"on": true, "quoted": "true", "whole": 30, "real": 30.0, "wide": 2147483648,
                  "widest": 18446744073709551615, "ads": "false", "iap": 0, "game_run": null})"});
    EXPECT_TRUE(App().GetRemoteBool("on", false));
    EXPECT_EQ(App().GetRemoteInt("whole", 50), 30);
    EXPECT_EQ(App().GetRemoteFloat("real", 1), 30);
    EXPECT_EQ(App().GetRemoteString("quoted", ""), "true");

    EXPECT_FALSE(App().GetRemoteBool("quoted", false));
    EXPECT_EQ(App().GetRemoteFloat("whole", 1), 1);
    EXPECT_EQ(App().GetRemoteString("whole", "none"), "none");
    for (const char* key : {"real", "wide", "widest", "on", "missing"})
        EXPECT_EQ(App().GetRemoteInt(key, 50), 50) << key;
    EXPECT_TRUE(App().CanAdsByRemote() && App().CanIapByRemote());
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(RemoteConfigTest, SwitchesOffAdsPurchasesAndErrorReports)
{
    BootWith({R"({"ads": false, "iap": false, "log": false})"});
    // Throws away the calls made while booting, so that the check at the end sees only those that
    // follow.
    Sdk().TakeCalls();
    EXPECT_FALSE(App().IsIncentivizedAdAvailable() || App().IsInterstitialAdAvailable());
    App().IapBuy(kBundleId, {kUnowned, [](bool, auto&, auto&) { ADD_FAILURE(); }});
    App().IapRestore({kUnowned, [](auto&, auto&) { ADD_FAILURE(); }});
    LogError("unreported");
    ExpectError("unreported");
    Wait(1);
    EXPECT_FALSE(IsShown("WaittingDialog"));
    EXPECT_TRUE(Sdk().TakeCalls().empty());
}

TEST_F(RemoteConfigTest, RetriesWithADoublingDelayUntilItSucceeds)
{
    BootWith({.status = 503});
    // Each round looks 0.4 seconds before the retry is due and again when it is due, so a retry
    // that comes early or late is caught. The good reply is set up for the third retry.
    for (const int delay : {2, 4, 8})
    {
        EXPECT_EQ(CountMessages(fmt::format("cloud data com.example.larkspur, retry after {} seconds", delay)), 1u);
        const std::size_t before = mServer.Count(kPath);
        if (delay == 8)
            mServer.Serve(kPath, {R"({"ads": false})"});
        WaitOnline(*this, delay - 0.4);
        EXPECT_EQ(mServer.Count(kPath), before);
        WaitOnline(*this, 0.4);
        EXPECT_EQ(mServer.Count(kPath), before + 1);
    }
    // The next delay would have been 16 seconds, so 40 would show a retry after the success. The
    // four requests are the first one and three retries.
    WaitOnline(*this, 40);
    EXPECT_EQ(mServer.Count(kPath), 4u);
    EXPECT_FALSE(App().CanAdsByRemote());
}

TEST(RetryDelayTest, StopsDoublingAtADay)
{
    // Doubling from 2 reaches 65536, and the next step would be 131072, above the 86400 seconds of
    // a day. Without the limit, a hundred doublings would overflow an integer.
    RetryDelay delay;
    for (int failure = 0; failure < 100; ++failure)
        delay.Take();
    EXPECT_EQ(delay.Take(), 86'400);
}

TEST_F(RemoteConfigTest, AnUnreadableBodyLeavesTheDefaultsAndIsNotRetried)
{
    std::size_t requests = 0;
    for (const char* body : {"<html>", "", "[false]"})
    {
        BootWith({body});
        // Covers the retries that would fall at 2 and 6 seconds. The server lives through all
        // rounds, so the count grows by one for each body.
        WaitOnline(*this, 10);
        ExpectError("cloud data parse error:");
        EXPECT_EQ(App().GetRemoteOriginalJsonData(), nullptr);
        EXPECT_TRUE(App().CanAdsByRemote());
        EXPECT_EQ(mServer.Count(kPath), ++requests);
    }
}

TEST_F(RemoteConfigTest, CanStopTheGame)
{
    BootWith({R"({"game_run": false})"});
    EXPECT_TRUE(IsQuitRequested());
    ExpectError(std::string(52, '#'));
    // Stopping is reported once, as an exception whose text starts with the logged line.
    const auto reports = Sdk().TakeEvents();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "exception");
    EXPECT_THAT(reports[0].Param("value"), testing::StartsWith(std::string(52, '#') + "\n"));
}

TEST_F(RemoteConfigTest, AnEmptyAddressIsSilentAndAnInsecureOneIsRefused)
{
    Boot().Login();
    EXPECT_EQ(HttpTransfer::PendingCount(), 0);
    Wait(5);
    EXPECT_EQ(CountMessages("failed"), 0u);

    // Read at the next Boot. The address is refused before a transfer starts, so nothing is
    // pending.
    setenv("LARKSPUR_CONFIG_URL", "http://config.invalid", 1);
    Boot();
    EXPECT_EQ(HttpTransfer::PendingCount(), 0);
    ExpectError("LARKSPUR_CONFIG_URL is ignored");
}

} // namespace
} // namespace larkspur
