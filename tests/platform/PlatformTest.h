// The fixture for the platform services on their own, without the game above them.
#pragma once

#include "engine/base/Files.h"
#include "engine/storage/Store.h"
#include "harness/Driver.h"
#include "harness/ScriptedSdk.h"
#include "platform/KavoApplicationAndroidImp.h"
#include "support/Fixture.h"

#include <cstdlib>

namespace larkspur
{

inline constexpr const char* kBundleId = "com.example.larkspur.sale_store";

// A run is started by NewRun and gets its application from CreateApp; Boot does both. A test
// splits them when something has to be in place before the application is created.
class PlatformTest : public Fixture<Driver>
{
protected:
    PlatformTest() { ClearServiceSettings(); }
    ~PlatformTest() override
    {
        // The run ends first, while the settings and the data folder it used are still there.
        Stop();
        ClearServiceSettings();
    }

    // Ends the run, if there is one, and starts the next on the same data folder.
    void NewRun()
    {
        // The folder belongs to the fixture and not to the run, so what one run saves is there for
        // the next.
        mConfig.dataDir = mData.Path();
        Start(mConfig);
        mSdk = &ScriptedSdk::Install();
    }

    template <class Variant = KavoApplicationAndroidImp>
    Variant& CreateApp()
    {
        Variant& app = GameObject::Create("Application").AddComponent<Variant>();
        mApp = app;
        return app;
    }

    template <class Variant = KavoApplicationAndroidImp>
    Variant& Boot()
    {
        NewRun();
        return CreateApp<Variant>();
    }

    KavoApplication& App() const { return *mApp; }
    ScriptedSdk& Sdk() const { return *mSdk; }

    // The answer takes effect in the Step, so its callbacks have run when this returns.
    void AnswerNow(const std::string& method, const std::string& payload = {})
    {
        Sdk().Answer(method, payload);
        Step();
    }

    std::size_t CountMessages(std::string_view part) const
    {
        return std::ranges::count_if(Log().messages, [part](const std::string& line) { return Contains(line, part); });
    }

    EngineConfig mConfig = DefaultConfig();

private:
    static void ClearServiceSettings()
    {
        // The last argument overwrites a value that is already set, whether by the surroundings or
        // by an earlier test.
        for (const char* variable : {"LARKSPUR_CONFIG_URL", "LARKSPUR_PROMO_URL", "LARKSPUR_PROMO_KEY"})
            setenv(variable, "", 1);
    }

    TemporaryFolder mData;
    Handle<KavoApplication> mApp;
    // Null until NewRun, so Sdk() may be used only after that.
    ScriptedSdk* mSdk = nullptr;
};

} // namespace larkspur
