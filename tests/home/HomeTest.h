// The fixture for tests that play at home, with real taps.
#pragma once

#include "data/PlayerData.h"
#include "harness/ScriptedSdk.h"
#include "home/StoreScene.h"
#include "support/GameTest.h"

namespace larkspur
{

class HomeTest : public GameTest
{
protected:
    static constexpr int kGold = 9000;

    ~HomeTest() override { Stop(); } // before the save folder goes

    static StoreScene& Home() { return *StoreScene::Instance(); }
    static PlayerData& Player() { return PlayerData::Instance(); }

    // Launches on a new save past the tutorial, with kGold and with the chapter's tasks before that one marked as
    // finished.
    void ArriveBefore(const std::string& taskId, LaunchOptions options = {});
    void WaitForHome();
    void RestartHome();

    // These wait until the object can be tapped.
    void TapWhenReady(std::string_view name);
    // Buys it on the board, taking any gift on the way, and stops as the home takes it over.
    void StartTask(const std::string& taskId);
    // Taps that option of the open choice panel, counted from 0.
    void Pick(int option);
    void Confirm();
    // Taps whatever asks for it until the display is back; of a choice it takes the first option.
    void PlayOn();

    // Whether the room, the backdrop or the heroine shows a sprite of that bare name.
    bool Shows(std::string_view sprite) const;
    static bool IsFinished(const std::string& taskId);

private:
    // The first button below that object which a tap can reach.
    GameObject* FirstTappable(const GameObject& root) const;
    // Or on its way in.
    bool IsDisplayIn() const;

    std::optional<TemporaryFolder> mSaveFolder;
};

} // namespace larkspur
