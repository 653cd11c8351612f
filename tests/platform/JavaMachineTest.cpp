/*
 * Runs the Android application object against a Java machine over JNI, where the other platform
 * tests use the scripted SDK. A call goes out by method name with its arguments turned into Java
 * values, and its answer comes back as a return value or through a callback. LastCall gives the
 * latest call as text, which lets the test check what arrived on the Java side.
 */
#include "engine/java/jni/JniBridge.h"
#include "platform/PlatformTest.h"

#include <thread>

// The Java machine keeps its memory to the end of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjli.so\nleak:libzip.so\n";
}

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using JavaMachineTest = PlatformTest;

// One test, since a process can start only one Java machine.
TEST_F(JavaMachineTest, CarriesTheAndroidVariantsCallsAndAnswers)
{
    NewRun();
    // Goes after NewRun, which installs the scripted SDK, and before CreateApp, so that the
    // application meets this bridge from its start.
    JavaBridge::Install(std::make_shared<JniBridge>(STAND_IN_SDK_JAR));
    KavoApplication& app = CreateApp();
    const auto lastCall = [&] { return app.CallAndroid<std::string>("LastCall"); };

    std::vector<std::string> results;
    const auto record = [&, mainThread = std::this_thread::get_id()](std::string result) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        results.push_back(std::move(result));
    };
    app.ShowIncentivizedAd({kUnowned, [&](bool rewarded) { record(rewarded ? "reward" : "none"); }});
    app.IapBuy(kBundleId, {kUnowned, [&](bool, auto&, const std::string& receipt) { record(receipt); }});
    app.IapRestore({kUnowned, [&](auto& ids, auto&) { record(Join(ids, ",")); }});
    app.CallAndroid("AwaitAnswers");
    // The answers are held until Step, which runs the callbacks on the main thread.
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_THAT(results, ElementsAre("reward", std::string("receipt 🧾 ") + kBundleId, kBundleId));
    EXPECT_EQ(app.IapProdcutsMap().at(kBundleId).price(), "€2.49");

    app.AnalyticsCustom("qx_start_lev", {{"lev", 3}, {"name", "家🌸"}});
    EXPECT_EQ(lastCall(), "AnalyticsCustom[qx_start_lev, lev#%#3#%#name#%#家🌸]");
    app.AnalyticsCustom("bare");
    EXPECT_EQ(lastCall(), "AnalyticsCustom[bare, null]");
    app.ShowBanner(true);
    EXPECT_EQ(lastCall(), "ShowBanner[true, Banner]");
    // 2 to the power 40 does not fit in 32 bits, so a narrowed score would show here.
    app.ReportScoreToLeaderboard(1LL << 40, "best");
    EXPECT_EQ(lastCall(), "ReportScore[1099511627776, best]");
    EXPECT_TRUE(app.IsIncentivizedAdAvailable());
    // Six bytes make three code points: four bytes for the flower, one for the zero, one for the
    // letter. The length is passed because a plain literal would end at the zero.
    EXPECT_EQ(app.CallAndroid<int>("CountCodePoints", {std::string("🌸\0a", 6)}), 3);
    EXPECT_EQ(app.GetKeyValueFromNativeCode("unset"), "");

    EXPECT_THAT([&] { app.CallAndroid("Fail"); }, ThrowsMessage<JavaError>(HasSubstr("out of order")));
    // The method takes text, as above, so a number must fail with an error that names the method.
    EXPECT_THAT([&] { app.CallAndroid("CountCodePoints", {1}); },
                ThrowsMessage<JavaError>(HasSubstr("CountCodePoints")));
    EXPECT_THROW(JavaBridge::Current().OpenClass("no.such.Class"), JavaError);
    EXPECT_EQ(app.appTag(), "en_gp");
}

} // namespace
} // namespace larkspur
