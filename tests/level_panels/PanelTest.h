// The fixture for the level panels and the shops, on the real board or at home.
#pragma once

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/scenes/LoadingScene.h"
#include "data/PlayerData.h"
#include "data/tables/OrlaineTemplate.h"
#include "harness/ScriptedSdk.h"
#include "harness/TrialLevel.h"
#include "support/GameTest.h"

namespace larkspur
{

class PanelTest : public GameTest
{
protected:
    // Long enough for a panel to come or go, or for an ad or a purchase to be answered.
    static constexpr double kMoment = 0.6;

    static GameScene& Board() { return *GameScene::Instance(); }
    static PlayerData& Player() { return PlayerData::Instance(); }

    // Waits until play has begun on a trial level, shown as the second so that no guide opens. `arrange` runs before it
    // loads, and may install another.
    void PlayLevel(
        const std::function<void()>& arrange = [] {}, std::string appTag = {});
    // A player who has played the opening story and needs no more guides for tasks.
    void GoHome(
        const std::function<void()>& arrange = [] {}, std::string appTag = {});

    template <class PanelType>
    void Show()
    {
        PanelType::Create().UIAppear();
        Wait(kMoment);
    }

    void TapAndWait(std::string_view name, double seconds = kMoment);
    // Taps tiles of different kinds until the bar is full, and waits for the revive panel.
    void Lose();
    static void SpendAllLives();

    // The events of that name since this was last asked about it, each as "key=value ..." without "ABT" and "duration".
    std::vector<std::string> TakeEvents(std::string_view name);

private:
    std::vector<ScriptedSdk::AnalyticsEvent> mEvents;
};

} // namespace larkspur
