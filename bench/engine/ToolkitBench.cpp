/*
 * Times the engine's step alone on objects described in XML, and reports the allocations of a
 * frame. HundredOf parses the text it is given, builds one model from it, clones the model and
 * warms the engine up before it measures. The captures at the end supply the text: a layout that
 * nothing changes, a looping animation and a particle system.
 */
#include "Allocations.h"
#include "engine/app/Desktop.h"
#include "engine/app/Engine.h"
#include "engine/base/Xml.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeReader.h"

#include <benchmark/benchmark.h>

namespace engine
{
namespace
{

// Steady frames, without drawing, of a hundred copies of an object.
void HundredOf(benchmark::State& state, std::string_view object)
{
    constexpr int kCopies = 100;
    // At 60 frames a second this is three seconds, past the last key of the looping clip at 2.
    constexpr int kWarmUpFrames = 180;
    constexpr double kFrame = 1.0 / 60;

    // The fixed seed gives the engine the same start in every run, so results can be compared.
    Engine run({.resourceDir = BuiltResourceDir(), .seed = 1});
    const GameObject& model = ReadTree(ParseXml(object, "benchmark"));
    for (int i = 0; i < kCopies; ++i)
        model.Clone();
    for (int i = 0; i < kWarmUpFrames; ++i)
        run.Step(kFrame);

    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        run.Step(kFrame);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(HundredOf, UnchangedLayouts, R"(<Object name="List"><VerticalLayout/><SizeFitter/>
    <Object name="A" size="9 9"/><Object name="B" size="9 9"/><Object name="C" size="9 9"/></Object>)");
BENCHMARK_CAPTURE(HundredOf, LoopingAnimators, R"(<Object name="Bob"><Animator><Clip name="idle" loop="true">
    <Track ease="InOutSine" offset="0: 0 0; 1: 0 9; 2: 0 0" alpha="0: 1; 1: 0; 2: 1"/></Clip></Animator></Object>)");
BENCHMARK_CAPTURE(HundredOf, SystemsOfThirtyParticles,
                  R"(<Object name="Spray"><ParticleSystem rate="30" loop="true" speed="9..99" drag="1"/></Object>)");

} // namespace
} // namespace engine
