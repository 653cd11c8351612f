// The home at its fullest: the first room with all its clutter, and every button of the display.
#include "MeasureDrawing.h"
#include "core/Prelude.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SheetCache.h"
#include "engine/scene/Scenes.h"
#include "harness/Harness.h"

#include <benchmark/benchmark.h>

namespace larkspur
{
namespace
{

class FullHome : public Harness
{
public:
    // Stops on the board, with no picture read.
    explicit FullHome(int taskPoints = 0)
    {
        Launch({.scene = "GameScene",
                .saved = {{"StoryId", "Player0101,1"},
                          {"FinishTaskPlayer0101", "0101002,0101005"},
                          {"Guide", "Guide_MainTask,Guide_PlayGame,Guide_SecondTask"},
                          {"TaskScore", taskPoints}}});
        WaitForScene("GameScene");
        SheetCache::Instance().Clear();
    }

    void Enter()
    {
        LoadScene("StoreScene");
        WaitForScene("StoreScene");
    }
};

// Budget: 300 ms. It includes the first drawn frame, which reads the pictures.
void BuildHomeScene(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto game = std::make_unique<FullHome>();
        state.ResumeTiming();

        game->Enter();
        benchmark::DoNotOptimize(Screen::Capture());

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildHomeScene)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Budget: 40 draw calls.
void DrawHome(benchmark::State& state)
{
    FullHome game;
    game.Enter();
    game.Wait(1);
    MeasureDrawing(state);
}
BENCHMARK(DrawHome)->Unit(benchmark::kMillisecond);

// Budget: 40 draw calls. Two gifts are due: the first pays out in flights of coins and crystals while the second
// already pops up over the board, its reward panel and the home.
void DrawHomeAtItsBusiest(benchmark::State& state)
{
    constexpr int kTwoGiftsAndAHalf = 250;
    FullHome game(kTwoGiftsAndAHalf);
    game.Enter();
    game.Wait(1);
    game.Tap("TaskButton");
    game.Wait(3);
    game.Tap("UIGift/Button");
    game.Wait(1.2);
    game.Tap("UITaskReward/ButtonClose");
    game.Wait(1.3);
    MeasureDrawing(state);
}
BENCHMARK(DrawHomeAtItsBusiest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace larkspur
