// The whole game under a Driver, over the scripted native SDK. The tests and playtest share it.
#pragma once

#include "engine/storage/StoreValue.h"
#include "harness/Driver.h"
#include "harness/ScriptedSdk.h"

namespace larkspur
{

struct LaunchOptions
{
    // Without a data folder the harness uses a temporary one of its own.
    engine::EngineConfig config = engine::Driver::DefaultConfig();
    // Where the launch leads; when empty, home.
    std::string scene;
    std::string appTag;
    // Written to the store before the game starts.
    engine::StoreValues saved;
};

// Saved values are read and written through engine::Store, and the wall clock is moved by Time::ShiftWallClock.
class Harness : public engine::Driver
{
public:
    ~Harness() override;

    // Starts the engine, the store and the scripted SDK, but not yet the game. No frame runs.
    void Prepare(LaunchOptions options = {});
    // Prepare, and then the game's own launch. No frame runs.
    void Launch(LaunchOptions options = {});
    // Quits, and launches again on the same save after that much time on the wall clock.
    void Restart(double secondsAway = 0);

    // Runs frames until that scene is the active one and no load is pending.
    bool WaitForScene(std::string_view name, double timeoutSeconds = 20);

    // Decides how ads and purchases end, and has the analytics events. Each run has a new one.
    ScriptedSdk& Sdk() const;

private:
    ScriptedSdk* mSdk = nullptr;
    LaunchOptions mOptions;
    engine::TemporaryFolder mOwnDataDir;
};

} // namespace larkspur
