// The game's memory: the program's own beside a bare SDL window's, and what two hundred scene changes leave behind.
// ProgramMemory needs a display: xvfb-run will do.
#include "Bot.h"
#include "engine/app/Desktop.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SheetCache.h"
#include "engine/storage/SaveFile.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <regex>

namespace larkspur
{
namespace
{

using engine::TemporaryFolder;

constexpr double kMegabyte = 1 << 20;
constexpr int kSecondsOfPlay = 15;

// The line "VmHWM:  123456 kB" of the kernel's account of a process, in megabytes; nothing when it is missing.
std::optional<double> PeakMegabytes(const std::string& status)
{
    std::smatch match;
    if (!std::regex_search(status, match, std::regex(R"(VmHWM:\s+(\d+) kB)")))
        return std::nullopt;
    return std::stod(match[1]) / 1024;
}

std::string Output(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    for (char chunk[4096]; const std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe);)
        output.append(chunk, read);
    pclose(pipe);
    return output;
}

std::optional<double> BareWindowPeak()
{
    return PeakMegabytes(Output(fmt::format("'{}/../bin/bare-window' 2>/dev/null", engine::BuiltResourceDir())));
}

// The game's peak after that much play on its own, from a save with these values, opened at that scene.
std::optional<double> ProgramPeak(const engine::StoreValues& saved, std::string_view scene)
{
    const TemporaryFolder folder;
    engine::SaveFile::Keys keys;
    for (const auto& [key, value] : saved)
        keys.insert(key);
    engine::SaveFile(folder.Path()).Write(saved, keys);

    const std::string script = fmt::format(
        "'{}/../bin/larkspur' --data-dir '{}' {} 2>/dev/null & game=$!; sleep {}; cat /proc/$game/status; kill $game",
        engine::BuiltResourceDir(), folder.Path(), scene.empty() ? "" : fmt::format("--scene {}", scene),
        kSecondsOfPlay);
    return PeakMegabytes(Output(script));
}

// Budget: 150 MB above the bare window.
void ProgramMemory(benchmark::State& state)
{
    for (auto _ : state)
    {
        const std::optional<double> bare = BareWindowPeak();
        // A new player's first home, the home of the last chapter, and a special level's board.
        const std::optional<double> peaks[] = {
            ProgramPeak({}, ""),
            ProgramPeak(Bot::SaveAt(98).saved, ""),
            ProgramPeak(Bot::SaveAt(60).saved, "GameScene"),
        };
        if (!bare || std::ranges::any_of(peaks, [](const auto& peak) { return !peak; }))
            return state.SkipWithError("There is no display");
        state.counters["bare_mb"] = *bare;
        state.counters["first_home_mb"] = *peaks[0];
        state.counters["last_home_mb"] = *peaks[1];
        state.counters["special_board_mb"] = *peaks[2];
        state.counters["above_bare_mb"] = std::max({*peaks[0], *peaks[1], *peaks[2]}) - *bare;
    }
}
BENCHMARK(ProgramMemory)->Unit(benchmark::kSecond)->Iterations(1);

double ResidentMegabytes()
{
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

struct Footprint
{
    double heapMb = mallinfo2().uordblks / kMegabyte;
    double residentMb = ResidentMegabytes();
    double picturesMb = static_cast<double>(engine::SheetCache::Instance().ResidentBytes()) / kMegabyte;
};

// Budget: no growth. Each arrival is drawn, so that its pictures are on the device. The harness's own records of the
// log and of the calls to the native side are emptied as it goes.
void SceneChangeGrowth(benchmark::State& state)
{
    constexpr int kWarmUpTrips = 10;
    constexpr int kTrips = 100; // two scene changes each
    for (auto _ : state)
    {
        Bot bot;
        bot.Launch(Bot::SaveAt(45));
        std::vector<Footprint> footprints;
        std::size_t errors = 0;
        try
        {
            bot.ReachHome();
            for (int trip = 0; trip <= kWarmUpTrips + kTrips; ++trip)
            {
                errors += bot.TakeLog().errors.size();
                bot.Sdk().TakeEvents();
                bot.Sdk().TakeCalls();
                if (trip >= kWarmUpTrips && (trip - kWarmUpTrips) % (kTrips / 2) == 0)
                    footprints.emplace_back();
                bot.EnterLevel();
                engine::Screen::Capture();
                bot.GiveUp();
                engine::Screen::Capture();
            }
        }
        catch (const std::runtime_error& error)
        {
            return state.SkipWithError(error.what());
        }
        if (errors > 0)
            return state.SkipWithError("The game logged errors");
        const Footprint& first = footprints.front();
        const Footprint& middle = footprints[1];
        const Footprint& last = footprints.back();
        state.counters["scene_changes"] = 2 * kTrips;
        state.counters["heap_mb"] = last.heapMb;
        state.counters["heap_growth_kb_1st_half"] = (middle.heapMb - first.heapMb) * 1024;
        state.counters["heap_growth_kb_2nd_half"] = (last.heapMb - middle.heapMb) * 1024;
        state.counters["resident_growth_mb"] = last.residentMb - first.residentMb;
        state.counters["pictures_mb"] = last.picturesMb;
        state.counters["pictures_growth_mb"] = last.picturesMb - first.picturesMb;
    }
}
BENCHMARK(SceneChangeGrowth)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace larkspur
