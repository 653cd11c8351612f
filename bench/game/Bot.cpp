#include "Bot.h"

#include "board/GameScene.h"
#include "core/scenes/SceneNames.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr int kChapters = 3;
constexpr int kLevels = 100;
constexpr int kBarPlaces = 7;
constexpr int kTriple = 3;
// A player's pause between taps.
constexpr double kThinkingSeconds = 0.6;
constexpr double kLongestLevelSeconds = 600;
constexpr std::string_view kLivesUnlimitedUntil = "1749124800"; // three days after the harness's clock

// The panels of a level and the button that the bot answers each with: it takes what is offered.
constexpr std::string_view kAnswers[] = {
    "UITilesGuide/ButtonClose", "UIGetBoom/ButtonAd",    "ButtonBoom",    "UIGetTool/ButtonClose",
    "UIRevive/ButtonAd",        "UIBuyTool/ButtonClose", "UILose/Button",
};

// The free tile to take: one that completes a triple in the bar, else one of the kind that the bar and the board
// together have most of. A kind new to a nearly full bar needs a whole triple free.
const ItemIconView* ChooseTile(const GameScene& board, const std::vector<const ItemIconView*>& free)
{
    const auto inBar = [&](int kind) {
        return std::ranges::count(board.EliminateList, kind, [](const auto& tile) { return tile->Type; });
    };
    const auto onBoard = [&](int kind) { return std::ranges::count(free, kind, &ItemIconView::Type); };
    const auto places = static_cast<std::ptrdiff_t>(kBarPlaces - board.EliminateList.size());
    const auto worth = [&](const ItemIconView* tile) {
        const std::ptrdiff_t have = inBar(tile->Type);
        const std::ptrdiff_t missing = kTriple - have;
        if (missing > places || (have == 0 && places < kTriple + 1 && onBoard(tile->Type) < kTriple))
            return std::ptrdiff_t{-1};
        return have * kBarPlaces + std::min<std::ptrdiff_t>(onBoard(tile->Type), kTriple);
    };
    const auto best = std::ranges::max_element(free, {}, worth);
    return best != free.end() && worth(*best) >= 0 ? *best : nullptr;
}

} // namespace

LaunchOptions Bot::SaveAt(int level)
{
    const int chapter = 1 + (level - 1) * kChapters / kLevels;
    return {.saved = {{"StoryId", fmt::format("Player{:02}01,1", chapter)},
                      {"NpcKey", fmt::format("Player{:02}001", chapter)},
                      {"RoomKey", fmt::format("Room{:02}001", chapter)},
                      {"Guide", "Guide_MainTask,Guide_PlayGame,Guide_SecondTask"},
                      {"Rate", 1},
                      {"Level", level},
                      {"ShowLevel", level},
                      {"UnLimitLifeTime", std::string(kLivesUnlimitedUntil)}}};
}

void Bot::ReachHome()
{
    const auto displayIn = [this] {
        if (IsTappable("GameButton"))
            return true;
        if (IsTappable("ButtonClose"))
            Tap("ButtonClose");
        return false;
    };
    if (!WaitForScene(kHomeScene) || !WaitUntil(displayIn, 30))
        throw std::runtime_error("The home's display never came");
}

void Bot::EnterLevel()
{
    TapWhenReady("GameButton");
    TapWhenReady("ButtonPlay");
    WaitForMove();
}

void Bot::WaitForMove()
{
    const auto started = [] {
        const Handle<GameScene> board = GameScene::Instance();
        return board && board->IsGameStart && !engine::IsLoadingScene();
    };
    if (!WaitUntil(started, 20))
        throw std::runtime_error("The level never started");
}

bool Bot::PlayLevel()
{
    const GameScene& board = *GameScene::Instance();
    bool hasTips = true; // else a tap on them offers to sell some
    for (double played = 0; played < kLongestLevelSeconds; played += kThinkingSeconds)
    {
        Wait(kThinkingSeconds);
        if (IsShown("UIWin"))
            return true;
        const bool lost = IsShown("UILose");
        hasTips = hasTips && !IsShown("UIBuyTool");
        if (AnswerPanel())
        {
            if (lost)
                return false;
            continue;
        }
        if (board.IsGameOver)
            continue;

        std::vector<const ItemIconView*> free;
        for (const Handle<ItemIconView>& tile : board.BoardTiles())
            if (IsTappable(tile->Object()))
                free.push_back(&*tile);
        if (const ItemIconView* tile = ChooseTile(board, free))
            Tap(tile->Object());
        else if (hasTips && IsTappable("Tips"))
            Tap("Tips");
        else if (!free.empty())
            Tap(free.front()->Object());
    }
    throw std::runtime_error("The level never ended");
}

bool Bot::AnswerPanel()
{
    for (const std::string_view answer : kAnswers)
        if (IsTappable(answer))
        {
            Wait(kThinkingSeconds); // it may still be on its way in
            Tap(answer);
            return true;
        }
    return false;
}

void Bot::LeaveWon(bool toNextLevel)
{
    TapWhenReady("UIWin/ButtonClose");
    TapWhenReady(toNextLevel ? "UIWin/NextLevel" : "UIWin/ButtonReturn");
    if (!toNextLevel)
        return ReachHome();
    // The won board goes with its panel.
    if (!WaitUntil([this] { return !IsShown("UIWin"); }))
        throw std::runtime_error("The won level never ended");
    WaitForMove();
}

void Bot::GiveUp()
{
    TapWhenReady("Pause");
    TapWhenReady("ButtonGiveUp");
    ReachHome();
}

void Bot::TapWhenReady(std::string_view name, double timeoutSeconds)
{
    if (!WaitUntil([&] { return IsTappable(name); }, timeoutSeconds))
        throw std::runtime_error(fmt::format("{} cannot be tapped", name));
    Wait(kThinkingSeconds);
    Tap(name);
}

} // namespace larkspur
