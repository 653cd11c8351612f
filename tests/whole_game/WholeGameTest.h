// The fixture for tests that play the game through, as a player would: levels for gold, and gold for the story.
#pragma once

#include "data/tables/TaskTemplate.h"
#include "home/HomeTest.h"

namespace larkspur
{

class WholeGameTest : public HomeTest
{
protected:
    // From wherever the save stands, and with the gold that it has, plays levels and buys tasks until the last chapter
    // is done. Launches first when the game is not running.
    void FinishTheStory(LaunchOptions options = {});
    // Plays the next level, from home to home, until it is won.
    void WinNextLevel();

    static bool IsStoryFinished();
    // The open task of the chapter that the save is at; null when none is left.
    static const TaskTemplate* NextTask();

    int levelsWon = 0;
    int tasksBought = 0;

    // What a failure reports.
    std::string Situation() const;

private:
    // Taps the hand of the tutorial when it shows. False when it does not.
    bool FollowGuide();
    void CloseOffers();
    void PlayBoard();
    void MakeRoomForALife();
};

} // namespace larkspur
