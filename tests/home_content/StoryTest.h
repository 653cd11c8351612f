// The fixture for the story's presenters and the task board, in the real home.
#pragma once

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "home/StoreScene.h"
#include "home_content/TalkActionSystem.h"
#include "support/GameTest.h"

namespace larkspur
{

class StoryTest : public GameTest
{
protected:
    // A made-up step. Its texts stand for themselves.
    struct Line
    {
        EnumTalkAction kind = EnumTalkAction::TalkAppear;
        float delay = 0;
        int talkType = 0;
        std::string bubble;
        std::string side;
        std::string speaker;
        std::vector<std::string> texts;
        std::string picture;
        std::vector<std::string> answers;
        bool keepsAnswer = false;
        std::string heroine;
        std::string wear;
        std::string sound;
        std::string key; // when empty, the next one of the group "Trial"
    };

    // Long enough for a panel to come or go.
    static constexpr double kMoment = 0.6;

    static StoreScene& Home() { return *StoreScene::Instance(); }
    static PlayerData& Player() { return PlayerData::Instance(); }
    static TalkActionSystem& Story() { return TalkActionSystem::Instance(); }

    // A player who has seen the opening. `arrange` runs before the home loads; without it the tutorial is over.
    void GoHome(const std::function<void()>& arrange = SkipTutorial);
    static void SkipTutorial();

    // Replaces the story's steps and the string table, and fills the queue with the group "Trial".
    static void Script(const std::vector<Line>& lines);
    // Goes home, and starts such a story.
    void Play(const std::vector<Line>& lines);

    // Waits until it can be tapped.
    void TapWhenReady(std::string_view name);
    // The texts of all active objects of that name, in order.
    std::vector<std::string> TextsOf(std::string_view name) const;
    std::string SpriteOf(std::string_view name) const;
    // The first such event since events were last taken.
    ScriptedSdk::AnalyticsEvent TakeEvent(std::string_view name);
};

} // namespace larkspur
