// The board at its largest: seven full layers of 8 x 8.
#include "MeasureDrawing.h"
#include "board/GameScene.h"
#include "data/PlayerData.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scenes.h"
#include "harness/TrialLevel.h"

#include <benchmark/benchmark.h>

namespace larkspur
{
namespace
{

class FullBoard : public Harness
{
public:
    FullBoard()
    {
        Launch({.scene = "GameScene"});
        Step();
        PlayerData::Instance().SetShowLevel(); // past the first level's guide
        TrialLevel{.layout = TrialLevel::Stack(8, 7), .faceDown = "9,9,9,9,9,9,9"}.Install();
        WaitForScene("GameScene");
        WaitUntil([] { return GameScene::Instance()->IsGameStart; });
    }
};

// Budget: 0.5 ms.
void TapWithCoveringPass(benchmark::State& state)
{
    FullBoard game;
    GameScene& board = *GameScene::Instance();
    PlayerData::Instance().AddUndoTool(static_cast<int>(state.max_iterations));
    for (auto _ : state)
    {
        board.AllIconInfoDic.at(7).front()->Object().Get<Button>().onClick();

        state.PauseTiming();
        board.CanUndoAction = true;
        game.Tap("Undo");
        game.Wait(0.2);
        state.ResumeTiming();
    }
}
BENCHMARK(TapWithCoveringPass)->Unit(benchmark::kMillisecond)->Iterations(300);

// Budget: 30 ms. It includes destroying the board before it and the new one's first frame; nothing is drawn.
void BuildBoardScene(benchmark::State& state)
{
    FullBoard game;
    for (auto _ : state)
    {
        LoadScene("GameScene");
        game.WaitForScene("GameScene");
    }
}
BENCHMARK(BuildBoardScene)->Unit(benchmark::kMillisecond);

// Budget: 25 draw calls. The frame shows a triple's burst and meteor.
void DrawBoardInPlay(benchmark::State& state)
{
    FullBoard game;
    game.Tap("Tips");
    game.Wait(0.25);
    MeasureDrawing(state);
}
BENCHMARK(DrawBoardInPlay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace larkspur
