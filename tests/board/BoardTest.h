// The fixture for tests that play on the board, with real taps.
#pragma once

#include "board/GameScene.h"
#include "harness/ScriptedSdk.h"
#include "harness/TrialLevel.h"
#include "support/GameTest.h"

namespace larkspur
{

class BoardTest : public GameTest
{
protected:
    ~BoardTest() override { Stop(); } // before the save folder goes

    static GameScene& Board() { return *GameScene::Instance(); }

    // Launches a new player into that level, shown as the second so that no guide opens, and stops as its banner comes.
    void Load(const TrialLevel& level = {}, std::uint64_t seed = 1);
    // The same for one of the game's own levels.
    void LoadLevel(int id);
    // Loads the level and waits until play has begun.
    void Play(const TrialLevel& level = {}, std::uint64_t seed = 1);
    void WaitForPlay();

    // A press and a release within one frame, on whatever is drawn at the middle of the object.
    void Click(const GameObject& object);
    // Taps a free tile of each of these kinds.
    void TapKinds(std::initializer_list<int> kinds);
    static std::vector<int> BarKinds();
    int CountSounds(std::string_view key) const;

    // Every tile is in one list only, and the two lists of the bar agree.
    static void ExpectListsSound();
    // Every tile rests where it belongs and looks as it should, and no lock is shut.
    static void ExpectAtRest();

    glm::ivec2 ScreenSize{540, 960};
    // Whether the sound is recorded from the launch on.
    bool Listens = false;

private:
    std::optional<engine::TemporaryFolder> mSaveFolder;

    void LaunchIntoBoard(std::uint64_t seed, const std::function<void()>& chooseLevel);
};

} // namespace larkspur
