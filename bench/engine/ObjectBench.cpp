/*
 * Times two costs of the engine's objects: stepping a scene full of running tweens, and cloning a
 * small tree many times. Nothing is drawn in either. The tween benchmark also averages its
 * allocations over the frames, while the cloning one pauses the clock to clear its copies away.
 */
#include "Allocations.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace engine
{
namespace
{

void FrameOfMoveTweens(benchmark::State& state)
{
    Engine engine({});
    // Endless back-and-forth loops keep all tweens running for as many frames as the library
    // chooses to time.
    for (int i = 0; i < state.range(0); ++i)
        tween::MoveLocal(GameObject::Create("mover"), {100, i, 0}, 1).SetLoops(kLoopForever, LoopType::Yoyo);
    constexpr int kWarmUpFrames = 20;
    for (int i = 0; i < kWarmUpFrames; ++i)
        engine.Step(1.0 / 60);

    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        engine.Step(1.0 / 60);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameOfMoveTweens)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void CopiesOfThreeObjects(benchmark::State& state)
{
    Engine engine({});
    GameObject& original = GameObject::Create("tile");
    original.AddComponent<Image>();
    GameObject::Create("board", &original).AddComponent<Image>();
    GameObject::Create("face", &original).AddComponent<Image>();

    for (auto _ : state)
    {
        GameObject& layer = GameObject::Create("layer");
        for (int i = 0; i < state.range(0); ++i)
            original.Clone(&layer);

        // Clearing up stays out of the measured time, and each iteration starts without the last
        // one's layer, so copies do not pile up.
        state.PauseTiming();
        layer.Destroy();
        engine.Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(CopiesOfThreeObjects)->Arg(343)->Arg(3430)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
