/*
 * Plays the whole game with random taps, waits, clock changes and restarts, and checks the saved
 * balances after each frame. Run makes the events; whatever frames they run come through RunFrame,
 * which hands over to CheckFrame. There FrameFault compares the balances with those of the frame
 * before and with the analytics events, and a mismatch is thrown as a Fault through whatever event
 * was under way, back to Run, which turns it into a report. Every so many events, ReachLevel also
 * has to find a way into a playable level, so that a dead end counts as a fault too.
 */
#include "monkey/Monkey.h"

#include "board/GameScene.h"
#include "core/scenes/LoadingScene.h"
#include "data/PlayerData.h"
#include "data/tables/StoryTemplate.h"
#include "engine/app/Engine.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "level_report/BoardBot.h"

#include <csignal>

namespace larkspur
{

using namespace engine;

namespace
{

constexpr std::string_view kPurchaseTaken = "NAV-callback_completeTransaction";
constexpr std::string_view kPurchasePassedOver = "Passing over a purchase answer";
// With half a second before each tap, this is about five minutes of play before the monkey gives
// up.
constexpr int kMostRescueTaps = 600;
constexpr int kTapsBetweenWaits = 25;
constexpr std::size_t kRecentEvents = 12;
// Of the packaged story, which the start is chosen from before the tables can be read.
constexpr int kChapters = 3;
constexpr int kTasksPerChapter = 20;
constexpr int kLevels = 100;
// Buttons that a player who wants to play looks for first, by a part of their names.
constexpr std::string_view kWaysOn[] = {"Play", "Game", "Close", "Return", "Next", "GiveUp", "Refuse"};

// What the monkey itself finds wrong. Run catches it together with the other standard exceptions,
// so all of them end in the same report.
class Fault : public std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A started board is not enough: at least one tile must take a tap, so a level hidden behind a
// window does not count.
bool IsLevelInPlay(const Driver& driver)
{
    const Handle<GameScene> board = GameScene::Instance();
    if (ActiveSceneName() != kBoardScene || IsLoadingScene() || LoadingScene::Loading() || !board ||
        !board->IsGameStart || board->IsGameOver)
        return false;
    return std::ranges::any_of(board->BoardTiles(),
                               [&](const Handle<ItemIconView>& tile) { return driver.IsTappable(tile->Object()); });
}

// Those that are enabled, whether or not a tap can reach them.
std::vector<GameObject*> EnabledButtons()
{
    std::vector<GameObject*> found;
    for (GameObject* root : RootObjects())
        if (root->IsActive())
            for (Button* button : root->FindAllInTree<Button>(Search::ActiveOnly))
                if (button->IsRunning() && button->IsInteractable())
                    found.push_back(&button->Object());
    return found;
}

// Probes every enabled button, which is slow, so it serves only the report of StuckState. Events
// use AnyTappable.
std::vector<GameObject*> TappableButtons(const Driver& driver)
{
    std::vector<GameObject*> found = EnabledButtons();
    std::erase_if(found, [&](const GameObject* button) { return !driver.IsTappable(*button); });
    return found;
}

std::string PathOf(const GameObject& object)
{
    return object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
}

// Case matters, and the part may stand anywhere: a button named CloseButton matches by Close.
bool IsWayOn(const GameObject& object)
{
    return std::ranges::any_of(
        kWaysOn, [&](std::string_view part) { return object.Name().find(part) != std::string_view::npos; });
}

// The change of one currency that the analytics events of a frame report.
int ReportedChange(const std::vector<ScriptedSdk::AnalyticsEvent>& events, std::string_view coin)
{
    // Gains add and costs subtract: 50 got and 20 spent in one frame give 30. Other event names,
    // and amounts that are not numbers, count as 0.
    int change = 0;
    for (const ScriptedSdk::AnalyticsEvent& event : events)
        if (event.Param("coin_type") == coin)
        {
            const int amount = ParseNumber<int>(event.Param("coin_num")).value_or(0);
            change += event.name == "qx_get_coins" ? amount : event.name == "qx_cost_coins" ? -amount : 0;
        }
    return change;
}

bool Reports(const std::vector<ScriptedSdk::AnalyticsEvent>& events, std::string_view name, std::string_view method)
{
    return std::ranges::any_of(
        events, [&](const auto& event) { return event.name == name && event.Param("method") == method; });
}

bool Mentions(const std::vector<std::string>& messages, std::string_view part)
{
    return std::ranges::any_of(
        messages, [&](const std::string& message) { return message.find(part) != std::string_view::npos; });
}

} // namespace

Balances Balances::Saved()
{
    PlayerData& player = PlayerData::Instance();
    Balances balances{.gold = player.GetGoldNumber(),
                      .crystals = player.GetCrystalNumber(),
                      .level = player.GetLevel(),
                      .tools = player.GetTipsToolCount() + player.GetUndoToolCount() + player.GetRemapToolCount()};
    // An empty entry in the list of finished tasks is not a task, so it is not counted.
    for (const StoryTemplate* story : StoryTemplate::Lis())
        for (const std::string& task : player.GetFinisTasks(story->key))
            balances.finishedTasks += task.empty() ? 0 : 1;
    return balances;
}

// The order must stay that of the members, because Parse fills them by position.
std::string Balances::Line() const
{
    return fmt::format("{} {} {} {} {}", gold, crystals, level, tools, finishedTasks);
}

// Takes exactly five numbers, so a line that was cut short gives nothing. A ledger line starts
// with the frame and the time as well, seven numbers in all, so those two must be removed first.
std::optional<Balances> Balances::Parse(std::string_view line)
{
    std::vector<int> numbers;
    for (const std::string& word : Split(line, " "))
        if (const std::optional<int> number = ParseNumber<int>(word))
            numbers.push_back(*number);
    if (numbers.size() != 5)
        return std::nullopt;
    return Balances{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

// The seed is read from mOptions, since options has been moved from by then. That needs mOptions
// to be declared before mRandom.
Monkey::Monkey(MonkeyOptions options) : mOptions(std::move(options)), mRandom(mOptions.seed)
{
    if (!mOptions.ledgerFile.empty() && !(mLedger = std::fopen(mOptions.ledgerFile.c_str(), "w")))
        throw std::runtime_error(fmt::format("Cannot write {}", mOptions.ledgerFile));
}

Monkey::~Monkey()
{
    // The ledger is closed only after the game has stopped, since CheckFrame writes to it for each
    // frame that runs.
    Stop();
    if (mLedger)
        std::fclose(mLedger);
}

// Returns an empty string when all went well, and otherwise a report with the event, seed and
// frame at which it failed.
std::string Monkey::Run()
{
    int event = 0;
    try
    {
        ChooseStart();
        Launch(mOptions.launch);
        Step();
        for (; event < mOptions.events; ++event)
        {
            if (IsQuitRequested())
                Restart();
            MakeEvent();
            // With 100 events between checks, this looks after the events 99, 199 and so on,
            // counted from 0. The number must not be 0.
            if ((event + 1) % mOptions.eventsBetweenChecks == 0 && !ReachLevel())
                throw Fault(StuckState());
        }
        if (!ReachLevel())
            throw Fault(StuckState());
        return {};
    }
    catch (const std::exception& fault)
    {
        // The fault may come from before the launch was done, when there is no screen to save.
        if (!mOptions.shotFile.empty() && IsStarted())
            Screenshot(mOptions.shotFile);
        return fmt::format("At event {} of seed {}, frame {}: {}\nThe last events: {}", event, mOptions.seed, mFrame,
                           fault.what(), Join(std::vector(mRecent.begin(), mRecent.end()), "; "));
    }
}

// Taps until a level is in play, looking before each tap, so that a level already open costs
// nothing. Turns spent on a loading screen count towards the limit too.
bool Monkey::ReachLevel()
{
    for (int tap = 1; tap <= kMostRescueTaps; ++tap)
    {
        if (IsQuitRequested())
            Restart();
        if (IsLevelInPlay(*this))
        {
            ++mLevelsReached;
            return true;
        }
        // Lives come back with time, even after the clock was put back, and so do offers that wait.
        if (tap % kTapsBetweenWaits == 0)
            Time::ShiftWallClock(6 * 3600);
        Wait(0.5);
        if (IsLoadingScene() || LoadingScene::Loading())
            continue;

        // Three times in four it tries the buttons that lead on. The fourth time any button will
        // do, which gets it out of a loop that those buttons may form.
        GameObject* button = Draw(4) == 0 ? nullptr : AnyTappable(IsWayOn);
        if (!button)
            button = AnyTappable([](const GameObject&) { return true; });
        if (button)
            Tap(*button);
    }
    // The last tap has not been looked at yet.
    return IsLevelInPlay(*this);
}

void Monkey::ChooseStart()
{
    // A quarter of the seeds start a new game, and a given data folder keeps its own saved state.
    if (mOptions.seed % 4 == 0 || !mOptions.launch.config.dataDir.empty())
        return;
    const std::string chapter = fmt::format("{:02}", Draw(kChapters) + 1);
    const std::string story = "Player" + chapter + "01";
    std::vector<std::string> finished;
    // Between 0 and 19 tasks are done, so at least one of the twenty is left. For chapter 02 and a
    // draw of 2 the list is 0201002, 0201001.
    for (int task = Draw(kTasksPerChapter); task > 0; --task)
        finished.push_back(fmt::format("{}01{:03}", chapter, task));
    const int level = Draw(kLevels) + 1;
    mOptions.launch.saved.insert({{"StoryId", story + ",1"},
                                  {"FinishTask" + story, Join(finished, ",")},
                                  {"NpcKey", "Player" + chapter + "001"},
                                  {"RoomKey", "Room" + chapter + "001"},
                                  {"Guide", "Guide_MainTask,Guide_PlayGame,Guide_SecondTask"},
                                  {"GoldNumber", Draw(3000)},
                                  {"Level", level},
                                  {"ShowLevel", level}});
}

std::string Monkey::StuckState() const
{
    std::vector<std::string> buttons;
    for (const GameObject* button : TappableButtons(*this))
        buttons.push_back(PathOf(*button));
    const Handle<GameScene> board = GameScene::Instance();
    std::string covered;
    // Climbs from the object hit to its root and puts each parent in front, so C in B in A reads
    // A/B/C.
    if (const GameObject* top = Raycast(Screen::Size() / 2.0f))
        for (covered = top->Name(); top->Parent(); top = top->Parent())
            covered = top->Parent()->Name() + "/" + covered;
    return fmt::format("No level can be reached from {}{}, where the player can tap {} and the middle of the screen "
                       "shows {}",
                       ActiveSceneName(),
                       board ? fmt::format(" (started {}, over {}, {} tiles)", board->IsGameStart, board->IsGameOver,
                                           board->GetTotalRemain())
                             : "",
                       buttons.empty() ? "nothing" : Join(buttons, ", "), covered.empty() ? "nothing" : covered);
}

Vec2 Monkey::AnyPoint()
{
    const Vec2 size = Screen::Size();
    return {static_cast<float>(Draw(static_cast<int>(size.x))), static_cast<float>(Draw(static_cast<int>(size.y)))};
}

// Picks at random among the buttons wanted and returns the first that a tap can reach, or null
// when none is left.
GameObject* Monkey::AnyTappable(const std::function<bool(const GameObject&)>& wanted)
{
    // Drawn before they are probed, since probing all of them is most of the monkey's work.
    std::vector<GameObject*> candidates = EnabledButtons();
    std::erase_if(candidates, [&](const GameObject* button) { return !wanted(*button); });
    while (!candidates.empty())
    {
        const int index = Draw(static_cast<int>(candidates.size()));
        if (IsTappable(*candidates[index]))
            return candidates[index];
        // The last candidate takes the place of the one that failed. The order does not matter for
        // a random draw, and the list shrinks each time, so the loop ends.
        candidates[index] = candidates.back();
        candidates.pop_back();
    }
    return nullptr;
}

void Monkey::TapSomething()
{
    GameObject* button = AnyTappable([](const GameObject&) { return true; });
    if (!button)
        return TapPoint("tap");
    Note("tap " + PathOf(*button));
    Tap(*button);
}

void Monkey::TapPoint(std::string_view kind)
{
    const Vec2 point = AnyPoint();
    Note(fmt::format("{} {} {}", kind, point.x, point.y));
    TapAt(point);
}

// Events that run frames are noted before they are carried out, so that a fault thrown in the
// middle finds its cause last in the list.
void Monkey::Note(std::string event)
{
    if (mRecent.size() == kRecentEvents)
        mRecent.pop_front();
    mRecent.push_back(std::move(event));
}

// One roll of 100 picks the event, and each bound less the one before it is a share in percent: 35
// for any button, 20 for the careful bot, 7 for a random point, down to 1 for quitting.
void Monkey::MakeEvent()
{
    static constexpr double kAnswerSeconds[] = {0, 0.5, 3, 30};
    static constexpr double kClockJumps[] = {-86'400, -3600, 45, 600, 1300, 3 * 3600, 26 * 3600, 8 * 86'400};
    // In a level, half of the events are careful, or no level would ever be won.
    const Handle<GameScene> board = GameScene::Instance();
    const bool inLevel = board && board->IsGameStart && !board->IsGameOver;
    // 40 lies in the careful bot's range. With its 20 in 100 of the other half, the bot gets about
    // 60 in 100 of the events in a level.
    const int roll = inLevel && Draw(2) == 0 ? 40 : Draw(100);
    if (roll < 35)
        TapSomething();
    else if (roll < 55)
    {
        const Handle<ItemIconView> tile = board ? bot::CarefulChoice(*board) : Handle<ItemIconView>{};
        // The bot knows the board but not what lies over it, so its tile may be out of reach, as
        // behind a window.
        if (!tile || !IsTappable(tile->Object()))
            return TapSomething();
        Note("tap the tile that the careful bot chooses");
        Tap(tile->Object());
    }
    else if (roll < 62)
        TapPoint("tap");
    else if (roll < 68)
    {
        const GameObject* button = AnyTappable([](const GameObject&) { return true; });
        if (!button)
            return TapPoint("tap");
        const int frames = Draw(6);
        Note(fmt::format("double tap {}, {} frames apart", PathOf(*button), frames));
        // Worked out before the first tap, which may move or remove the button. The second tap
        // goes to the same point, whatever is there by then.
        const Vec2 point = ScreenRect(*button).Center();
        TapAt(point);
        Step(frames);
        TapAt(point);
    }
    else if (roll < 72)
    {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        Drag(from, to);
    }
    else if (roll < 82)
    {
        const int frames = Draw(4 * kFramesPerSecond);
        Note(fmt::format("wait {} frames", frames));
        Step(frames);
    }
    else if (roll < 85)
    {
        const int frames = Draw(kFramesPerSecond);
        Note(fmt::format("lose the focus for {} frames", frames));
        SetFocus(false);
        Step(frames);
        SetFocus(true);
    }
    else if (roll < 88)
    {
        const double seconds = kClockJumps[Draw(std::size(kClockJumps))];
        Note(fmt::format("move the clock by {} s", seconds));
        Time::ShiftWallClock(seconds);
    }
    else if (roll < 92)
    {
        // Only sets how ads will end; no frame runs here. The effect shows when a later event
        // starts one.
        Sdk().ads = static_cast<ScriptedSdk::AdOutcome>(Draw(3));
        Sdk().adSeconds = kAnswerSeconds[Draw(std::size(kAnswerSeconds))];
        Note(fmt::format("ads end {} after {} s", static_cast<int>(Sdk().ads), Sdk().adSeconds));
    }
    else if (roll < 96)
    {
        Sdk().storeSucceeds = Draw(2) == 0;
        Sdk().storeSeconds = kAnswerSeconds[Draw(std::size(kAnswerSeconds))];
        Note(fmt::format("purchases {} after {} s", Sdk().storeSucceeds ? "succeed" : "fail", Sdk().storeSeconds));
    }
    else if (roll < 99)
    {
        Note("wait 20 s");
        Wait(20);
    }
    else
    {
        const double seconds = kClockJumps[Draw(std::size(kClockJumps))];
        Note(fmt::format("quit, and come back {} s later", seconds));
        // Counts the restarts drawn here, not those that follow when the game itself asked to
        // quit.
        ++mRestarts;
        // The time away may be negative, so the player can come back to an earlier clock than the
        // one they left.
        Restart(seconds);
    }
}

std::string Monkey::Summary() const
{
    // Hours come from frames: at 60 a second, 216000 frames make one hour. The balances are those
    // of the last frame checked.
    return fmt::format(
        "{} frames ({:.1f} hours of play), {} restarts, {} levels won, {} tasks bought, {} rewarded ads, "
        "{} purchases; a level reached at each of {} checks; at the end: level {}, {} gold, {} crystals, "
        "{} tasks done",
        mFrame, static_cast<double>(mFrame) / kFramesPerSecond / 3600, mRestarts, mLevelsWon, mTasksBought,
        mRewardedAds, mPurchases, mLevelsReached, mBalances.level, mBalances.gold, mBalances.crystals,
        mBalances.finishedTasks);
}

void Monkey::RunFrame()
{
    // SIGKILL cannot be caught, so no destructor runs and nothing more is saved. With dieAtFrame
    // at 100, a hundred frames have run and the ledger ends with the hundredth.
    if (mFrame == mOptions.dieAtFrame)
        std::raise(SIGKILL);
    Harness::RunFrame();
    ++mFrame;
    CheckFrame();
}

void Monkey::CheckFrame()
{
    const Balances balances = Balances::Saved();
    // The first frame has no earlier balances to be compared with.
    const std::string fault = mFrame == 1 ? std::string() : FrameFault(mBalances, balances);
    if (mLedger)
    {
        // Written before any fault is thrown, so the ledger also holds the frame that failed.
        std::fprintf(mLedger, "%lld %lld %s\n", mFrame, static_cast<long long>(Time::UnixSeconds()),
                     balances.Line().c_str());
        std::fflush(mLedger); // which is as far as a killed process takes it
    }
    mBalances = balances;
    if (!fault.empty())
        throw Fault(fault);
}

// Returns the first fault found, or an empty string. Log errors come first, then the sums, then
// the progress that a reward or payment must bring.
std::string Monkey::FrameFault(const Balances& before, const Balances& after)
{
    const Journal journal = TakeLog();
    if (!journal.errors.empty())
        return "Logged: " + journal.errors.front();

    const std::vector<ScriptedSdk::AnalyticsEvent> events = Sdk().TakeEvents();
    // Gold that goes from 100 to 130 passes if the events report 50 got and 20 spent, and fails if
    // they report nothing.
    if (after.gold != before.gold + ReportedChange(events, "money"))
        return fmt::format("The gold went from {} to {}, which the game does not account for", before.gold, after.gold);
    if (after.crystals != before.crystals + ReportedChange(events, "drill"))
        return fmt::format("The crystals went from {} to {}, which the game does not account for", before.crystals,
                           after.crystals);
    // Adds 1 at most for a frame, however many such events it has, while rewarded ads are counted
    // one by one.
    mLevelsWon += Reports(events, "qx_get_coins", "level");
    mTasksBought += Reports(events, "qx_cost_coins", "task");
    mRewardedAds +=
        static_cast<int>(std::ranges::count(events, "qx_ad_show_end_rv_success", &ScriptedSdk::AnalyticsEvent::name));
    mPurchases += Mentions(journal.messages, kPurchaseTaken) && !Mentions(journal.messages, kPurchasePassedOver);
    // The reward and the step to the next level have to be saved by the end of the same frame.
    if (Reports(events, "qx_get_coins", "level") && after.level <= before.level)
        return fmt::format("Level {} paid its reward without moving on", before.level);
    if (Reports(events, "qx_cost_coins", "task") && after.finishedTasks <= before.finishedTasks)
        return "A task was paid for and not finished";
    // Goods may be crystals or tools, so it is enough that one of them grew. An answer that was
    // passed over owes nothing.
    if (Mentions(journal.messages, kPurchaseTaken) && !Mentions(journal.messages, kPurchasePassedOver) &&
        after.crystals <= before.crystals && after.tools <= before.tools)
        return "A purchase went through without its goods";
    return {};
}

} // namespace larkspur
