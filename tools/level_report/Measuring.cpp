/*
 * Estimates how hard a level is by dealing it many times and playing each deal twice, once with
 * the careful bot and once with taps on random free tiles. MeasureLevel makes the deals one after
 * another, and then worker threads take them by an atomic counter. Wins is the loop that both
 * players share, and Collect and IsWon keep its score. It works on a copy of the Game, so the
 * dealt games are only read while the threads run.
 */
#include "level_report/Measuring.h"

#include "board/rules/Dealing.h"
#include "board/rules/SlotBar.h"
#include "data/tables/OrlaineTemplate.h"
#include "level_report/CarefulBot.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>
#include <random>

namespace larkspur::bot
{
namespace
{

using rules::kTriple;

struct Game
{
    Position position;
    std::vector<rules::Goal> goals; // their targets count down
    int triplesToGo = 0;            // where there are no goal kinds

    // Targets count tiles and fall by a whole triple: 6 goes to 3 and then to 0, when the kind
    // leaves goalKinds and the careful bot stops favouring it.
    void Collect(int kind)
    {
        --triplesToGo;
        const auto goal = std::ranges::find(goals, kind, &rules::Goal::kind);
        if (goal != goals.end() && (goal->target -= kTriple) <= 0)
            std::erase(position.goalKinds, kind);
    }

    bool IsWon() const
    {
        return position.tiles.empty() || (goals.empty() ? triplesToGo <= 0 : position.goalKinds.empty());
    }
};

Game DealGame(const LevelTemplate& level, std::span<const rules::TilePlace> places, std::vector<int>& tileTypeList)
{
    const rules::Deal deal = rules::DealKinds(level, places, tileTypeList);
    const std::vector<bool> faceDown = rules::ChooseFaceDown(level.MaskIcon, places);

    Game game{.goals = deal.goals, .triplesToGo = level.MatchCount / kTriple};
    // Kinds and face-down flags belong to places by index. The tiles keep the order of the places,
    // which the bots read as bottom layer first.
    for (std::size_t i = 0; i < places.size(); ++i)
        game.position.tiles.push_back(
            {rules::HalfCells(places[i].x, places[i].y, places[i].offset), deal.kinds[i], faceDown[i]});
    for (const rules::Goal& goal : deal.goals)
        game.position.goalKinds.push_back(goal.kind);
    return game;
}

// A game is won only right after a triple. If the last tile goes without completing one, the game
// is lost.
template <class Player>
bool Wins(Game game, Player choose)
{
    std::vector<Tile>& tiles = game.position.tiles;
    std::vector<int>& bar = game.position.bar;
    while (!tiles.empty())
    {
        const auto tapped = tiles.begin() + choose(game.position);
        const int kind = tapped->kind;
        tiles.erase(tapped);
        bar.insert(bar.begin() + rules::InsertPosition(bar, kind), kind);
        // Tested while a triple that this tap completed still lies in the bar.
        if (rules::IsJammed(bar, game.position.barLimit))
            return false;

        const int triple = rules::TriplePosition(bar);
        if (triple == rules::kNoTriple)
            continue;
        bar.erase(bar.begin() + triple, bar.begin() + triple + kTriple);
        game.Collect(kind);
        if (game.IsWon())
            return true;
    }
    return false;
}

bool CarelessPlayerWins(const Game& game, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    return Wins(game, [&](const Position& position) {
        const std::vector<int> free = FreeTiles(position);
        // The last tile in the list is never covered, so a board with tiles has a free one and the
        // divisor is not zero.
        return free[random() % free.size()];
    });
}

} // namespace

Measure MeasureLevel(const LevelTemplate& level, const Trial& trial)
{
    const std::optional<VedezeVevaData> layout = VedezeVevaData::Load(level.LevelName);
    if (!layout)
        throw std::runtime_error(fmt::format("Level {} has no layout", level.key));
    const std::vector<rules::TilePlace> places = rules::PlacesOf(*layout);

    // The deals draw on the run's one stream of game draws, so only the playing is shared among threads.
    engine::Random::Seed(trial.seed);
    std::vector<int> tileTypeList(OrlaineTemplate::Lis().at(0)->TileTypeCount);
    std::iota(tileTypeList.begin(), tileTypeList.end(), 1);
    std::vector<Game> games;
    for (int i = 0; i < trial.deals; ++i)
        games.push_back(DealGame(level, places, tileTypeList));

    std::atomic<int> next = 0;
    std::atomic<int> carefulWins = 0;
    std::atomic<int> carelessWins = 0;
    const auto play = [&] {
        for (int i = next++; i < trial.deals; i = next++)
        {
            carefulWins += Wins(games[i], ChooseTile);
            // Seeded by the deal and not by the thread, so it does not matter which worker plays
            // it.
            carelessWins += CarelessPlayerWins(games[i], trial.seed + i);
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < trial.threads; ++i)
        workers.push_back(std::async(std::launch::async, play));
    // Waits for each worker, and rethrows here what it threw.
    for (std::future<void>& worker : workers)
        worker.get();

    return {.tiles = static_cast<int>(places.size()),
            .layers = static_cast<int>(rules::NumberedLayers(*layout).size()),
            .faceDown = static_cast<int>(std::ranges::count(games.at(0).position.tiles, true, &Tile::faceDown)),
            .carefulWins = 100.0 * carefulWins / trial.deals,
            .carelessWins = 100.0 * carelessWins / trial.deals};
}

} // namespace larkspur::bot
