// A bot's play, by taps, through the home and levels early, middle and late, a special one among them, with every frame
// timed on the thread's CPU. The frames are drawn into a window as the game draws them, so it needs a display:
//   xvfb-run -a -s '-screen 0 1920x1080x24' env ALSOFT_DRIVERS=null build/bin/bench_game --benchmark_filter=Play
#include "Bot.h"
#include "app/Game.h"
#include "board/GameScene.h"
#include "core/scenes/SceneNames.h"
#include "engine/app/Desktop.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scenes.h"

#include <SDL_hints.h>
#include <SDL_render.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <ranges>

namespace
{

double gPresentSeconds = 0;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

// The frame goes to the driver here, which does its work in this call: it is timed apart from the game's.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    const double start = ThreadSeconds();
    present(renderer);
    gPresentSeconds += ThreadSeconds() - start;
}

namespace larkspur
{
namespace
{

constexpr double kIdleSeconds = 3;
constexpr std::size_t kSlowestShown = 12;

struct Frame
{
    std::string part; // what the bot was at
    bool changesScene = false;
    bool onBoard = false; // in a frame that loads nothing
    bool inPlay = false;  // on the board, from the level's first move to its end
    double stepMs = 0;
    double drawMs = 0; // up to the hand-over to the driver
    double driverMs = 0;

    double GameMs() const { return stepMs + drawMs; }
};

class TimedBot : public Bot
{
public:
    std::vector<Frame> frames;
    std::string part;

    // As the program does: the window opens before the game's launch.
    void LaunchInWindow(int level)
    {
        part = fmt::format("launch at level {}", level);
        Prepare(SaveAt(level));
        // A device without a window, opened before, forces drivers that show nothing.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        // Waiting for the display costs no CPU, only time.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        engine::OpenDesktop("bench_game");
        LaunchGame("");
    }

protected:
    void RunFrame() override
    {
        const bool loads = engine::IsLoadingScene();
        const std::string before = engine::ActiveSceneName();
        gPresentSeconds = 0;
        const double start = ThreadSeconds();
        Bot::RunFrame();
        const double stepped = ThreadSeconds();
        Screen::DrawFrame();
        const double drawn = ThreadSeconds();

        Frame& frame = frames.emplace_back();
        frame.part = part;
        frame.changesScene = loads || engine::IsLoadingScene() || engine::ActiveSceneName() != before;
        frame.onBoard = !frame.changesScene && engine::ActiveSceneName() == kBoardScene;
        const Handle<GameScene> board = GameScene::Instance();
        frame.inPlay = frame.onBoard && board && board->IsGameStart && !board->IsGameOver;
        frame.stepMs = (stepped - start) * 1000;
        frame.drawMs = (drawn - stepped - gPresentSeconds) * 1000;
        frame.driverMs = gPresentSeconds * 1000;
    }
};

// From home, `count` levels in a row from `first`, and home again. A lost level is given up.
int PlayFrom(TimedBot& bot, int first, int count)
{
    bot.LaunchInWindow(first);
    bot.part = "home";
    bot.ReachHome();
    bot.Wait(kIdleSeconds);
    bot.part = "home to board";
    bot.EnterLevel();
    int lost = 0;
    for (int level = first; level < first + count; ++level)
    {
        bot.part = fmt::format("level {}", level);
        if (!bot.PlayLevel())
        {
            ++lost;
            bot.GiveUp();
            break;
        }
        bot.part = fmt::format("level {} won", level);
        bot.LeaveWon(level + 1 < first + count);
    }
    bot.part = "home";
    bot.Wait(kIdleSeconds);
    return lost;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void ShowSlowest(const std::vector<Frame>& frames, std::string_view title, bool Frame::*only = nullptr)
{
    std::vector<const Frame*> order;
    for (const Frame& frame : frames)
        if (!only || frame.*only)
            order.push_back(&frame);
    std::ranges::sort(order, std::greater{}, &Frame::GameMs);
    std::cerr << title << " (step, drawing and driver in ms; frame; what the bot was at):\n";
    for (const Frame* frame : order | std::views::take(kSlowestShown))
        std::cerr << fmt::format("  {:7.2f} {:7.2f} {:7.2f} {:6}  {}{}\n", frame->stepMs, frame->drawMs,
                                 frame->driverMs, frame - frames.data(), frame->part,
                                 frame->changesScene ? ", changing scene" : "");
}

void Report(benchmark::State& state, const std::vector<Frame>& frames)
{
    std::vector<double> game;
    std::vector<double> driver;
    double slowestOnBoard = 0;
    double slowestInPlay = 0;
    for (const Frame& frame : frames)
    {
        game.push_back(frame.GameMs());
        driver.push_back(frame.driverMs);
        slowestOnBoard = std::max(slowestOnBoard, frame.onBoard ? frame.GameMs() : 0);
        slowestInPlay = std::max(slowestInPlay, frame.inPlay ? frame.GameMs() : 0);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = Percentile(game, 0.5);
    state.counters["p99_ms"] = Percentile(game, 0.99);
    state.counters["max_ms"] = Percentile(game, 1);
    state.counters["max_on_board_ms"] = slowestOnBoard;
    state.counters["max_in_play_ms"] = slowestInPlay;
    state.counters["over_1ms"] = static_cast<double>(std::ranges::count_if(game, [](double ms) { return ms > 1; }));
    state.counters["driver_p99_ms"] = Percentile(driver, 0.99);
    ShowSlowest(frames, "The slowest frames");
    ShowSlowest(frames, "The slowest frames on the board", &Frame::onBoard);
    ShowSlowest(frames, "The slowest frames in play", &Frame::inPlay);
}

// Budget: 99 in 100 frames under 1 ms, and none in a level over 16 ms.
void Playthrough(benchmark::State& state)
{
    // Early, middle, late, and the special levels that every tenth is.
    constexpr std::pair<int, int> kStretches[] = {{3, 2}, {45, 2}, {59, 2}, {98, 3}};
    for (auto _ : state)
    {
        TimedBot bot;
        int lost = 0;
        try
        {
            for (const auto& [first, count] : kStretches)
                lost += PlayFrom(bot, first, count);
        }
        catch (const std::runtime_error& error)
        {
            return state.SkipWithError(fmt::format("{}, at {}", error.what(), bot.part).c_str());
        }
        if (!bot.TakeErrors().empty())
            return state.SkipWithError("The game logged errors");
        state.counters["lost"] = lost;
        Report(state, bot.frames);
    }
}
BENCHMARK(Playthrough)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace larkspur
