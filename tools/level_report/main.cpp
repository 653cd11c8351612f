// level-report: how hard each level is.
#include "engine/app/Desktop.h"
#include "engine/app/Engine.h"
#include "engine/base/Strings.h"
#include "level_report/Measuring.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>

namespace
{

using namespace larkspur;

// Percentages of won deals, by level id.
using WinRates = std::map<int, double>;

// The mean over levels first to last, both included, that are hard or not as asked. A dash stands
// where none was measured, which also avoids dividing by zero.
std::string Average(const WinRates& rates, int first, int last, bool hard)
{
    double sum = 0;
    int count = 0;
    for (const auto& [id, rate] : rates)
        if (id >= first && id <= last && bot::IsHard(id) == hard)
        {
            sum += rate;
            ++count;
        }
    return count == 0 ? "-" : fmt::format("{:.1f}", sum / count);
}

void PrintBands(const WinRates& rates)
{
    fmt::print("\n{:>7} {:>9} {:>6} {:>12} {:>6}\n", "levels", "careful%", "aim", "every fifth", "aim");
    // A band is shown if at least one measured id lies in it. With levels 7 and 20 alone, the
    // bands 6-15 and 16-30 appear, the first with a dash under every fifth.
    for (const bot::Band& band : bot::kCurve)
        if (rates.lower_bound(band.first) != rates.upper_bound(band.last))
            fmt::print("{:>7} {:>9} {:>6} {:>12} {:>6}\n", fmt::format("{}-{}", band.first, band.last),
                       Average(rates, band.first, band.last, false), band.wins,
                       Average(rates, band.first, band.last, true), band.hardWins);
}

void Report(int first, int last, const bot::Trial& trial)
{
    WinRates rates;
    for (const LevelTemplate* level : LevelTemplate::Lis())
    {
        // A key that is not a number becomes 0, which the default range from 1 leaves out.
        const int id = engine::ParseNumber<int>(level->key).value_or(0);
        if (id < first || id > last)
            continue;
        // The heading waits for the first level in range, so a range without levels prints only
        // the error.
        if (rates.empty())
            fmt::print("level tiles layers kinds face-down careful% careless%\n");
        const bot::Measure measure = bot::MeasureLevel(*level, trial);
        fmt::print("{:5} {:5} {:6} {:5} {:9} {:8.1f} {:9.1f}\n", id, measure.tiles, measure.layers,
                   level->LevelTileNumber, measure.faceDown, measure.carefulWins, measure.carelessWins);
        rates[id] = measure.carefulWins;
    }
    // A range given backwards, such as 30-16, ends here too, as no id lies in it.
    if (rates.empty())
        throw std::runtime_error(fmt::format("There is no level from {} to {}", first, last));
    PrintBands(rates);
}

} // namespace

int main(int argc, char** argv)
{
    engine::EngineConfig config{.resourceDir = engine::BuiltResourceDir(), .language = "English"};
    bot::Trial trial;
    std::vector<int> levels{1, std::numeric_limits<int>::max()};
    CLI::App app("Plays each level many times without tools, and prints how often it was won.", "level-report");
    // 16-30 is split at the dash into two numbers. A single 20 is both front and back, so only
    // that level is measured.
    app.add_option("--levels", levels, "One level or a range; all by default")
        ->type_name("N[-M]")
        ->delimiter('-')
        ->expected(1, 2);
    // At least one deal, since the win rates are divided by this number.
    app.add_option("--deals", trial.deals, "For each level")->check(CLI::Range(1, 1'000'000))->capture_default_str();
    app.add_option("--seed", trial.seed, "Of the deals")->capture_default_str();
    app.add_option("--threads", trial.threads, "To play on")->check(CLI::Range(1, 256))->capture_default_str();
    app.add_option("--resources", config.resourceDir, "Other packaged assets than this build's")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try
    {
        // Has to outlive Report, which reads the level tables and seeds the engine's random
        // numbers.
        const engine::Engine run(config);
        Report(levels.front(), levels.back(), trial);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "level-report: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
