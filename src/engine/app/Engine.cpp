/*
 * Starts, steps and ends a run whose state lives in RunState. The constructor sets up the log, the
 * store, the random numbers and the component types, Step takes the subsystems through one frame
 * in a fixed order, and the destructor takes the run down. The free functions work on the one Run
 * record, so they need no reference to the engine.
 */
#include "engine/app/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/app/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/base/RunState.h"
#include "engine/input/Input.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Layout.h"

#include <random>
#include <stdexcept>

namespace engine
{
namespace
{

struct Run
{
    EngineConfig config;
    bool started = false;
    bool focused = true;
    bool quitRequested = false;
};

} // namespace

Engine::Engine(EngineConfig config, Callback<const LogEntry&> logListener)
{
    if (RunState<Run>().started)
        throw std::logic_error("An engine is already running");
    detail::EndRun();

    LogHook().Add(std::move(logListener));
    if (!config.dataDir.empty())
        Store::Open(config.dataDir);
    SceneChanging().Add(kUnowned, Store::RequestCheckpoint);

    Random::Seed(config.seed ? *config.seed : std::random_device{}());
    // The config is moved away here, so its data folder and seed must be used above. If opening
    // the store throws, `started` is still false and another Engine can be tried.
    RunState<Run>() = {.config = std::move(config), .started = true};
    RegisterEngineComponents();
}

Engine::~Engine()
{
    // Components hear of the quit and are destroyed while the store is still open to them.
    World& world = RunState<World>();
    world.NotifyQuit();
    world.Clear();
    RunState<Scheduler>().Clear();
    Store::Close();
    detail::EndRun();
}

void Engine::Step(double seconds)
{
    World& world = RunState<World>();
    Time::Advance(seconds);

    Input::Update();
    HttpTransfer::PollAll();
    JavaBridge::DeliverMessages();
    RunPendingSceneLoads();
    world.RunStartSteps();
    world.RunFrameSteps();
    RunState<Scheduler>().Update();
    UpdateTweens();
    // What this frame has created starts before it is first drawn.
    world.RunStartSteps();
    Animator::UpdateAll();
    ParticleSystem::UpdateAll();

    // Destroyed before the store ends its frame, so that what components write as they go belongs
    // to this frame.
    world.DestroyDoomed();
    Store::EndFrame();
    Layout::UpdateAll();
    Audio::Update();
}

void Engine::SetFocus(bool focused)
{
    // The main loop calls this in each frame, so only a change gets past here.
    if (std::exchange(RunState<Run>().focused, focused) == focused)
        return;
    RunState<World>().NotifyFocus(focused);
    Store::Save(); // no frame follows while the window is minimised
}

const EngineConfig& Config()
{
    return RunState<Run>().config;
}

void RequestQuit()
{
    RunState<Run>().quitRequested = true;
}

bool IsQuitRequested()
{
    return RunState<Run>().quitRequested;
}

} // namespace engine
