/*
 * Checks how the engine deals with text from outside: addresses to open, locale names and JSON.
 * Both address tests call AddressOpener::Open but replace what lies behind it, one with a callback
 * that collects addresses, the other with a script found through PATH. The remaining tests call
 * plain functions and need no started engine.
 */
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/system/AddressOpener.h"
#include "engine/system/SystemInfo.h"
#include "harness/Driver.h"
#include "support/Fixture.h"

#include <chrono>
#include <thread>

namespace engine
{
namespace
{

using SystemTest = Fixture<Driver>;

TEST_F(SystemTest, OpensOnlyWebMailAndMarketAddresses)
{
    Start();
    std::vector<std::string> opened;
    AddressOpener::SetLauncher([&](const std::string& address) { return !opened.emplace_back(address).empty(); });

    // These include near misses: a leading space, a scheme that merely begins like http, and a
    // line break inside an otherwise good address.
    for (const char* refused : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", " https://a.test",
                                "httpx://a.test", "https://a.test/\nrm"})
        EXPECT_FALSE(AddressOpener::Open(refused)) << refused;
    for (const char* accepted : {"HTTPS://a.test/a b", "http://a.test", "mailto:wren@a.test", "market://details?id=a"})
        EXPECT_TRUE(AddressOpener::Open(accepted)) << accepted;

    // The scheme matches in any case and keeps its spelling, while the space becomes %20. Exact
    // equality also proves that no refused address reached the launcher.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test/a%20b", "http://a.test", "mailto:wren@a.test",
                                             "market://details?id=a"));
}

// The desktop's own opener, replaced by one that writes down what it was given.
TEST_F(SystemTest, TheDesktopGetsAnAddressAsOneArgumentThatNoShellReads)
{
    const TemporaryFolder folder;
    const std::string opener = folder.Path() + "/xdg-open";
    // The script records its argument count and first argument. It writes to a temporary name and
    // renames it, so the polling below can't read a half-written answer.
    WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.said\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.Path() + ":" + path).c_str(), 1);
    EngineConfig config = DefaultConfig();
    config.headless = false;
    Start(config);

    // The doubled braces come out of fmt as ${IFS}, which a shell would expand to a blank. Any
    // shell reading this address would therefore create the file "run", whose absence is checked
    // last.
    const std::string address =
        fmt::format("https://a.test/?q=$(touch${{IFS}}{0}/run)&r=`touch${{IFS}}{0}/run`;x='y'|z", folder.Path());
    EXPECT_TRUE(AddressOpener::Open(address));
    setenv("PATH", path.c_str(), 1);
    std::optional<std::string> said;
    // The script runs as its own process, so its answer may come late; 500 tries of 10 ms allow it
    // about five seconds.
    for (int tries = 0; tries < 500 && !(said = ReadFile(opener + ".said")); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(said, "1|" + address);
    EXPECT_FALSE(FileExists(folder.Path() + "/run"));
}

TEST_F(SystemTest, NamesTheLanguageOfALocale)
{
    const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                         {"zh_TW", "ChineseTraditional"},
                                                         {"C.UTF-8", "English"},
                                                         {"de_DE@euro", "German"},
                                                         {"xx_YY", "Unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language);
}

TEST(JsonTest, RefusesNestingThatWouldOverflowTheStack)
{
    // The deep text is well formed too, so depth alone must cause the refusal, as a failed parse
    // and not a crash.
    EXPECT_TRUE(TryParseJson(std::string(20, '[') + std::string(20, ']')));
    EXPECT_FALSE(TryParseJson(std::string(200'000, '[') + std::string(200'000, ']')));
}

} // namespace
} // namespace engine
