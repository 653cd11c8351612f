/*
 * Times whole frames of a canvas full of images or of texts, and reports their allocations and
 * draw calls. Each benchmark fills a Stage with children of its canvas, then gives Measure a
 * change to make to those children. A frame is that change, an engine step and the collecting of
 * the scene for the screen's size, in this order, so the step and the painter both meet the
 * changed objects.
 */
#include "Allocations.h"
#include "engine/app/Engine.h"
#include "engine/base/RunState.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ScenePainter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/text/Text.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace engine
{
namespace
{

// A canvas over the built resources, and frames that end at the hand-over to SDL.
class Stage
{
public:
    Stage() { mCanvas.AddComponent<Canvas>(); }

    GameObject& Add(int index)
    {
        GameObject& object = GameObject::Create("item", &mCanvas);
        // Scatters the objects the same way in every run, x from -350 to 349 and y from -600 to
        // 599: index 20 lands at 740 % 700 - 350 = -310 and 1820 % 1200 - 600 = 20.
        object.SetLocalPosition(static_cast<float>(index * 37 % 700 - 350),
                                static_cast<float>(index * 91 % 1200 - 600));
        return object;
    }

    template <class Change>
    void Measure(benchmark::State& state, const Change& change)
    {
        const auto frame = [&] {
            change(mCanvas.Children());
            mEngine.Step(1.0 / 60);
            RunState<ScenePainter>().Collect(Screen::Size(), nullptr);
        };
        constexpr int kWarmUpFrames = 20;
        // These frames run before the timed loop, so what only the first frames allocate is not
        // counted.
        for (int i = 0; i < kWarmUpFrames; ++i)
            frame();

        std::size_t allocations = 0;
        for (auto _ : state)
        {
            // The count is a running total for the thread, so a frame's share is the difference
            // around it.
            const std::size_t before = AllocationCount();
            frame();
            allocations += AllocationCount() - before;
        }
        state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
        state.counters["draw_calls"] = Screen::DrawCalls();
    }

private:
    // Must stay declared before mCanvas: members are initialized in this order, and the canvas is
    // created with the engine already there. The path starts from the executable, so the working
    // directory does not matter.
    Engine mEngine{{.resourceDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "../resources"}};
    GameObject& mCanvas = GameObject::Create("Canvas");
};

void FrameOfMovingImages(benchmark::State& state)
{
    Stage stage;
    const auto& sprites = LoadAtlas("Tiles")->Sprites();
    constexpr int kKinds = 30;
    // The atlas must hold at least 30 sprites, or std::next runs past its end. Image 31 shows the
    // second sprite again.
    for (int i = 0; i < state.range(0); ++i)
        stage.Add(i).AddComponent<Image>().SetSprite(&std::next(sprites.begin(), i % kKinds)->second);

    float step = 1;
    stage.Measure(state, [&step](const std::vector<GameObject*>& objects) {
        // The sign flips each frame, so every image moves each time yet is back in place after two
        // frames, however long the benchmark runs.
        step = -step;
        for (GameObject* object : objects)
            object->SetLocalX(object->LocalPosition().x + step);
    });
}
BENCHMARK(FrameOfMovingImages)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Fifty outlined labels that are given a text in every frame: the same one, or with the argument 1 another one.
void FrameOfTexts(benchmark::State& state)
{
    Stage stage;
    for (int i = 0; i < 50; ++i)
        stage.Add(i).AddComponent<Text>().SetOutlineColor({0, 0, 0, 1});

    bool other = false;
    stage.Measure(state, [&](const std::vector<GameObject*>& objects) {
        other = state.range(0) == 1 && !other;
        for (GameObject* object : objects)
            object->Get<Text>().SetText(other ? "Level 13 complete" : "Level 12 complete");
    });
}
BENCHMARK(FrameOfTexts)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
