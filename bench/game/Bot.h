// A player made of taps, for the benchmarks that play the game through. What it cannot do throws a std::runtime_error.
#pragma once

#include "harness/Harness.h"

namespace larkspur
{

class Bot : public Harness
{
public:
    // A new save past the guides, at that level and in a chapter that suits it, with lives that do not run out.
    static LaunchOptions SaveAt(int level);

    // Runs frames until the home's display can be tapped, closing whatever opens over it.
    void ReachHome();
    // From the home's play button to the board's first move.
    void EnterLevel();
    // Takes tiles until the level ends, and returns whether it was won. It takes every offer of help.
    bool PlayLevel();
    // From a won level, home or on to the next level, whose first move it waits for.
    void LeaveWon(bool toNextLevel);
    // From a board in play, home by the pause button.
    void GiveUp();

    void TapWhenReady(std::string_view name, double timeoutSeconds = 20);

private:
    // Taps what a level's panels ask of it, if anything; whether it did.
    bool AnswerPanel();
    void WaitForMove();
};

} // namespace larkspur
