/*
 * Brings up a run in a fixed order, from data folder to engine, scripted SDK, saved values and
 * launch, and keeps the options so that a restart can repeat them.
 */
#include "harness/Harness.h"

#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"

namespace larkspur
{

using namespace engine;

Harness::~Harness()
{
    Stop(); // before the data folder goes
}

void Harness::Prepare(LaunchOptions options)
{
    mOptions = std::move(options);
    if (mOptions.config.dataDir.empty())
        mOptions.config.dataDir = mOwnDataDir.Path();

    Start(mOptions.config);
    mSdk = &ScriptedSdk::Install(mOptions.appTag);
    for (const auto& [key, value] : mOptions.saved)
        Store::Set(key, value);
}

void Harness::Launch(LaunchOptions options)
{
    Prepare(std::move(options));
    LaunchGame(mOptions.scene);
}

void Harness::Restart(double secondsAway)
{
    LaunchOptions options = mOptions;
    // The data folder stays the same, and writing the first values again would undo what the game
    // has saved since.
    options.saved.clear();
    options.config.virtualWallClock = static_cast<double>(Time::UnixMilliseconds()) / 1000 + secondsAway;
    Launch(std::move(options));
}

bool Harness::WaitForScene(std::string_view name, double timeoutSeconds)
{
    return WaitUntil([name] { return ActiveSceneName() == name && !IsLoadingScene(); }, timeoutSeconds);
}

ScriptedSdk& Harness::Sdk() const
{
    // Stop does not clear mSdk, so the pointer counts only while an engine runs.
    if (!IsStarted() || !mSdk)
        throw std::runtime_error("The game is not running");
    return *mSdk;
}

} // namespace larkspur
