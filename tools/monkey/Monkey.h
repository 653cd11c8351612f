// Seeded play that a careless player could never manage: taps, double taps and drags on anything, focus changes,
// clock jumps, and ads and purchases that fail or answer late. After every frame it checks that nothing was logged as
// an error and that what was paid came with its goods, and now and then that a level can still be reached.
#pragma once

#include "harness/Harness.h"

#include <cstdio>
#include <deque>
#include <random>

namespace larkspur
{

struct MonkeyOptions
{
    unsigned seed = 1;
    int events = 1000;
    // Reaches a level after this many events, and at the end.
    int eventsBetweenChecks = 500;
    LaunchOptions launch;
    // Before this frame, counted over the whole run, the process kills itself.
    long long dieAtFrame = -1;
    // Where a line is added after each frame: its number, the wall clock and the saved balances.
    std::string ledgerFile;
    // Where the screen is drawn at a fault.
    std::string shotFile;
};

// The saved balances and progress, as the ledger writes them.
struct Balances
{
    int gold = 0;
    int crystals = 0;
    int level = 0;
    int tools = 0; // tips, undos and reshuffles together
    int finishedTasks = 0;

    static Balances Saved();
    std::string Line() const;
    static std::optional<Balances> Parse(std::string_view line);
};

class Monkey : public Harness
{
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey() override;

    // The first fault, with the event at which it showed; empty when there was none.
    std::string Run();

    // Taps its way to a level in play, as a player who wants to play would. False when it cannot.
    bool ReachLevel();
    // How far it went.
    std::string Summary() const;

protected:
    void RunFrame() override;

private:
    int Draw(int count) { return static_cast<int>(mRandom() % static_cast<unsigned>(count)); }
    // On a save of its own, one seed in four starts anew and the others at a random point of the story.
    void ChooseStart();
    engine::Vec2 AnyPoint();
    std::string StuckState() const;
    void MakeEvent();
    // A button that a tap can reach, drawn from those that the filter takes; null when there is none.
    engine::GameObject* AnyTappable(const std::function<bool(const engine::GameObject&)>& wanted);
    void TapSomething();
    void TapPoint(std::string_view kind);
    // Keeps a description of the event for a fault's report.
    void Note(std::string event);
    void CheckFrame();
    // Any fault of the frame that just ran.
    std::string FrameFault(const Balances& before, const Balances& after);

    MonkeyOptions mOptions;
    std::mt19937 mRandom;
    long long mFrame = 0;
    int mLevelsReached = 0;
    int mRestarts = 0;
    // What happened on the way.
    int mLevelsWon = 0;
    int mTasksBought = 0;
    int mRewardedAds = 0;
    int mPurchases = 0;
    Balances mBalances;
    std::FILE* mLedger = nullptr;
    std::deque<std::string> mRecent;
};

} // namespace larkspur
