/*
 * Fetches from servers on this machine and checks which answers a transfer accepts. Fetch starts a
 * transfer, lets the engine run until it has finished and returns the response, in which a refusal
 * or error status appears as an error text. The last test only parses addresses.
 */
#include "engine/base/Files.h"
#include "engine/net/Url.h"
#include "support/Fixture.h"
#include "support/LoopbackServer.h"

namespace engine
{
namespace
{

using testing::HasSubstr;

class HttpTest : public Fixture<Driver>
{
protected:
    HttpTest()
    {
        Start();
        mServer.Serve("/page", {"hello"});
    }

    HttpResponse Fetch(HttpRequest request)
    {
        const HttpTransfer transfer(std::move(request));
        // Creating a transfer must not block until the answer is there.
        EXPECT_FALSE(transfer.IsDone());
        WaitOnline(*this);
        return transfer.Response();
    }

    LoopbackServer mServer;
};

TEST_F(HttpTest, FollowsRedirectsButNotWithSecretsOrToOtherProtocols)
{
    mServer.Serve("/moved", {.status = 302, .location = mServer.Url("/page")});
    EXPECT_EQ(Fetch({mServer.Url("/moved")}).body, "hello");

    // The same redirect as above, but a request with headers of its own must fail and not carry
    // them on. The count stays at 1, from the first fetch.
    EXPECT_TRUE(Fetch({.url = mServer.Url("/moved"), .headers = {{"apiKey", "secret"}}}).Failed());
    EXPECT_EQ(mServer.Count("/page"), 1u);

    // Each address is tried both as the target of a redirect and directly, as the two could be
    // checked in different places.
    for (const std::string& address : {std::string("file:///etc/passwd"), mServer.Url("/page", "gopher")})
    {
        mServer.Serve("/trap", {.status = 302, .location = address});
        EXPECT_THAT(Fetch({mServer.Url("/trap")}).error, HasSubstr("Unsupported protocol")) << address;
        EXPECT_TRUE(Fetch({address}).Failed()) << address;
    }
}

TEST_F(HttpTest, FailsOnAnErrorStatusAndOnAnAnswerOverTheLimit)
{
    EXPECT_THAT(Fetch({mServer.Url("/missing")}).error, HasSubstr("404"));
    // The body "hello" has 5 bytes: a limit of 5 lets it through, 4 does not.
    EXPECT_FALSE(Fetch({.url = mServer.Url("/page"), .sizeLimit = 5}).Failed());
    EXPECT_THAT(Fetch({.url = mServer.Url("/page"), .sizeLimit = 4}).error, HasSubstr("longer than 4"));
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    const TemporaryFolder folder;
    const std::string certificate = folder.Path() + "/certificate.pem";
    const std::string key = folder.Path() + "/key.pem";
    // The certificate names the right address, so a mismatch of hosts cannot be the reason for the
    // refusal; it is signed only by itself.
    const std::string command = fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 "
                                            "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                                            certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);

    LoopbackServer impostor(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    EXPECT_THAT(Fetch({impostor.Url("/page", "https")}).error, HasSubstr("certificate"));
    // The connection must fail before the request is sent.
    EXPECT_EQ(impostor.Count("/page"), 0u);
}

TEST_F(HttpTest, FramesGoOnWhileAServerKeepsSilent)
{
    httplib::Server silent; // takes connections and never reads them
    const int port = silent.bind_to_any_port("127.0.0.1");
    {
        const HttpTransfer transfer({fmt::format("http://127.0.0.1:{}/", port)});
        Wait(1);
        // Leaving the block destroys the transfer while it still waits, and that must take it off
        // the pending list.
        EXPECT_FALSE(transfer.IsDone());
    }
    EXPECT_EQ(HttpTransfer::PendingCount(), 0);
}

TEST(UrlTest, IsNotFooledByHostsThatLookLikeLoopback)
{
    // The whole 127 range counts, and so does IPv6, with a scheme in capitals.
    for (const char* address : {"http://127.0.0.1:80/a", "http://127.8.9.1", "http://localhost", "HTTP://[::1]:8/"})
        EXPECT_TRUE(Url::Parse(address).value().IsLoopback()) << address;
    // A host that only begins with a loopback address, and a name before the @, which is user
    // information and not the host.
    for (const char* address : {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://128.0.0.1"})
        EXPECT_FALSE(Url::Parse(address).value().IsLoopback()) << address;
}

} // namespace
} // namespace engine
