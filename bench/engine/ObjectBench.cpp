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
    for (int i = 0; i < state.range(0); ++i)
        tween::MoveLocal(GameObject::Create("mover"), {100, i, 0}, 1).SetLoops(kLoopForever, LoopType::Yoyo);
    for (auto _ : state)
        engine.Step(1.0 / 60);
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

        state.PauseTiming();
        layer.Destroy();
        engine.Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(CopiesOfThreeObjects)->Arg(343)->Arg(3430)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
