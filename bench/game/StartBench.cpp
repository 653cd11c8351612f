// From the start of the process to its first picture, beside a bare SDL window. It needs a display: xvfb-run will do.
#include "engine/app/Desktop.h"
#include "harness/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace engine
{
namespace
{

// Milliseconds; nothing when the program shows no picture.
std::optional<double> TimeToFirstPicture(std::string_view program)
{
    const std::string command =
        fmt::format("export LD_PRELOAD='{0}/../bin/libfirst_picture.so'; exec '{0}/../bin/'{1} 2>/dev/null",
                    BuiltResourceDir(), program);
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Budget: a ratio of 1.4.
void FirstPicture(benchmark::State& state)
{
    const TemporaryFolder save;
    double bareTotal = 0;
    double gameTotal = 0;
    for (auto _ : state)
    {
        const auto bare = TimeToFirstPicture("bare-window");
        const auto game = TimeToFirstPicture(fmt::format("larkspur --data-dir '{}'", save.Path()));
        if (!bare || !game)
            return state.SkipWithError("There is no display");
        bareTotal += *bare;
        gameTotal += *game;
        state.SetIterationTime(*game / 1000);
    }
    state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = gameTotal / bareTotal;
}
BENCHMARK(FirstPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
} // namespace engine
