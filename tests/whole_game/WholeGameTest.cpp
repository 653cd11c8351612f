/*
 * Plays the game by taps from one visit home to the next, buying the story's next task when the
 * gold suffices and winning a level when it does not. FinishTheStory looks at the screen afresh on
 * each visit and takes one step: a board, a tutorial tap, a purchase or a level. WinNextLevel
 * opens a level from home, and PlayBoard expects the board to be open and ends at home after a
 * win. Fixed counts bound the loops, so a stuck game cannot hold a test for ever. An ASSERT
 * returns only from its own method, hence the ASSERT_NO_FATAL_FAILURE around the calls.
 */
#include "whole_game/WholeGameTest.h"

#include "board/GameScene.h"
#include "core/scenes/LoadingScene.h"
#include "data/tables/OrlaineTemplate.h"
#include "data/tables/StoryTemplate.h"
#include "engine/time/Time.h"
#include "level_report/BoardBot.h"

namespace larkspur
{
namespace
{

// A visit is one pass of the loop, so tutorial taps and boards count as well as purchases.
constexpr int kMostVisitsHome = 400;
constexpr int kMostTries = 8;
constexpr int kMostOffers = 4;
// Of lives, for two months.
constexpr int kMostWaits = 1000;
// In order of preference: the first that can be tapped is used.
constexpr const char* kNoThanks[] = {"ButtonClose", "ButtonRefuse"};
// At 0.25 seconds a turn, this waits up to 1000 seconds for a board to end.
constexpr int kMostTurns = 4000;
constexpr double kTurnSeconds = 0.25;

bool IsFinishedIn(const StoryTemplate& story, const TaskTemplate& task)
{
    return std::ranges::count(PlayerData::Instance().GetFinisTasks(story.key), task.key) > 0;
}

} // namespace

bool WholeGameTest::IsStoryFinished()
{
    // The saved story is a chapter's key, a comma and a number, such as "Player0101,1". Both
    // halves of the test are needed, since NextTask also gives null when the save has no chapter
    // template.
    return Player().GetStory() == StoryTemplate::Lis().back()->key + ",1" && !NextTask();
}

const TaskTemplate* WholeGameTest::NextTask()
{
    const StoryTemplate* story = Player().GetStoryTemplate();
    if (!story)
        return nullptr;
    // Picks the lowest TaskGroup among the open tasks. The comparison is strict, so of equals the
    // first in the list wins: groups 3, 1, 1 give the second task.
    const TaskTemplate* next = nullptr;
    for (const TaskTemplate* task : story->TaskGroupList)
        if (task->TaskType != EnumTaskType::Continue && !IsFinishedIn(*story, *task) &&
            (!next || task->TaskGroup < next->TaskGroup))
            next = task;
    return next;
}

void WholeGameTest::FinishTheStory(LaunchOptions options)
{
    // The options count only here; a game that is already running goes on as it is.
    if (!IsStarted())
        Launch(std::move(options));
    for (int visit = 0; visit < kMostVisitsHome && !HasFatalFailure(); ++visit)
    {
        // The tutorial leads into its first level.
        Wait(2.5);
        if (WaitForScene(kBoardScene, 0))
        {
            ASSERT_NO_FATAL_FAILURE(PlayBoard());
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(WaitForHome());
        // The tap may have changed the scene, so the next pass looks again from the start.
        if (FollowGuide())
            continue;
        ASSERT_NO_FATAL_FAILURE(PlayOn());
        CloseOffers();
        // The text is made now, so a failure further down reports the state before the purchase or
        // the level.
        SCOPED_TRACE(Situation());
        // Has to come before the task is asked for, because a finished story has none and would
        // fail the assertion below.
        if (IsStoryFinished())
            return;
        const TaskTemplate* task = NextTask();
        ASSERT_TRUE(task) << "The story " << Player().GetStory() << " stops short";
        if (Player().GetGoldNumber() >= task->TaskCost)
        {
            ASSERT_NO_FATAL_FAILURE(StartTask(task->key));
            ASSERT_NO_FATAL_FAILURE(PlayOn());
            ASSERT_TRUE(IsFinished(task->key)) << task->key;
            ++tasksBought;
        }
        else
            ASSERT_NO_FATAL_FAILURE(WinNextLevel());
    }
    FAIL() << "The story is not over after " << kMostVisitsHome << " visits home";
}

std::string WholeGameTest::Situation() const
{
    std::vector<std::string> tappable;
    for (const ObjectView& view : Tree())
        if (view.tappable)
            tappable.push_back(view.name);
    const TaskTemplate* task = NextTask();
    return fmt::format("At level {} with {} gold, the story at {} and the task {} next, the player can tap {}",
                       Player().GetLevel(), Player().GetGoldNumber(), Player().GetStory(), task ? task->key : "none",
                       Join(tappable, ", "));
}

// Such as the shop, the wheel and the rating, which show by themselves.
void WholeGameTest::CloseOffers()
{
    // A tappable TaskButton is taken as the sign that nothing covers the home any more.
    for (int offer = 0; offer < kMostOffers && !IsTappable("TaskButton"); ++offer)
    {
        const auto no = std::ranges::find_if(kNoThanks, [&](const char* name) { return IsTappable(name); });
        // An offer with neither button is left open without a failure here; the caller's next tap
        // has to cope with it.
        if (no == std::end(kNoThanks))
            return;
        Tap(*no);
        Wait(1);
    }
}

// Looks below the mask for the first active child whose name starts with "Point" and taps the
// middle of its rectangle on the screen, so whatever lies there gets the tap.
bool WholeGameTest::FollowGuide()
{
    const GameObject* mask = Find("GuideMaskPoint");
    if (!mask)
        return false;
    for (const GameObject* hand : mask->Children())
        if (hand->IsActive() && hand->Name().starts_with("Point"))
        {
            Wait(1.5); // as it comes in
            TapAt(ScreenRect(*hand).Center());
            Wait(1);
            return true;
        }
    // A mask without an active hand counts as no tutorial, and the caller goes on with the visit.
    return false;
}

void WholeGameTest::WinNextLevel()
{
    const int level = Player().GetLevel();
    // An unchanged level number means that the attempt did not win, so the same level is tried
    // again.
    for (int attempt = 0; attempt < kMostTries && Player().GetLevel() == level; ++attempt)
    {
        MakeRoomForALife();
        ASSERT_NO_FATAL_FAILURE(TapWhenReady("GameButton"));
        ASSERT_NO_FATAL_FAILURE(TapWhenReady("UIGame/ButtonPlay"));
        ASSERT_TRUE(WaitForScene(kBoardScene)) << "Level " << level << " does not open";
        ASSERT_NO_FATAL_FAILURE(PlayBoard());
        ASSERT_NO_FATAL_FAILURE(WaitForHome());
    }
    ASSERT_GT(Player().GetLevel(), level) << "Level " << level << " is lost " << kMostTries << " times";
}

// A player without lives waits for them, and for longer after the clock was put back.
void WholeGameTest::MakeRoomForALife()
{
    const int refill = OrlaineTemplate::Lis().at(0)->LifeRecoverTime;
    constexpr int kRefillsAWait = 4; // less than the time in which all the lives come back
    // Running unlimited time counts as having a life, even when the count is 0.
    const auto noLife = [] {
        Player().GetLifeTimeSharp(); // the saved count may lag behind the clock
        return Player().GetLifeCount() == 0 && Player().GetUnLimitTimeSpan() <= 0;
    };
    // Ends without a failure when the waits run out; the level then fails to open in WinNextLevel.
    for (int wait = 0; wait < kMostWaits && noLife(); ++wait)
    {
        // Moves the clock forward by four refills at once: if one took 600 seconds, by 2400. The
        // short wait after it lets the game run on with the new time.
        engine::Time::ShiftWallClock(refill * kRefillsAWait);
        Wait(0.5);
    }
}

// Revives with an ad while it is offered, and goes home from the win or from the loss.
void WholeGameTest::PlayBoard()
{
    // Taken once, so the board scene must be open before the call, and the reference is not used
    // after the scene changes.
    GameScene& board = *GameScene::Instance();
    ASSERT_TRUE(WaitUntil([&] { return board.IsGameStart; }, 20));
    // Makes the scripted ads pay out, which the revive button relies on.
    Sdk().ads = ScriptedSdk::AdOutcome::Reward;
    for (int turn = 0; turn < kMostTurns; ++turn)
    {
        Wait(kTurnSeconds);
        if (IsShown("UIWin"))
        {
            ++levelsWon;
            TapWhenReady("UIWin/ButtonClose");
            TapWhenReady("UIWin/ButtonReturn");
            ASSERT_TRUE(WaitForScene(kHomeScene));
            return;
        }
        // At most one tap a turn. The revive comes first, then a tile that the bot chooses and
        // that can be tapped, and the tiles guide is closed only when neither applies.
        if (IsTappable("UIRevive/ButtonAd"))
            Tap("UIRevive/ButtonAd");
        else if (const Handle<ItemIconView> tile = bot::CarefulChoice(board); tile && IsTappable(tile->Object()))
            Tap(tile->Object());
        else if (IsTappable("UITilesGuide/ButtonClose"))
            Tap("UITilesGuide/ButtonClose");
    }
    FAIL() << "Level " << Player().GetLevel() << " never ends";
}

} // namespace larkspur
