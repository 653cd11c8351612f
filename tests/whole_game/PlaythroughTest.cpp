// The whole story, from a new save, by taps alone.
#include "data/tables/LevelTemplate.h"
#include "data/tables/StoryTemplate.h"
#include "level_panels/WinReward.h"
#include "whole_game/WholeGameTest.h"

namespace larkspur
{
namespace
{

using Playthrough = WholeGameTest;

// Gold that the analytics events report, by the way in which it came.
std::map<std::string, int> GoldBySource(const std::vector<ScriptedSdk::AnalyticsEvent>& events)
{
    // Adds up the coins by method: two "level" events of 20 and 30 give 50 under "level". Coins of
    // another type than money are left out.
    std::map<std::string, int> gold;
    for (const ScriptedSdk::AnalyticsEvent& event : events)
        if (event.name == "qx_get_coins" && event.Param("coin_type") == "money")
            gold[event.Param("method")] += std::stoi(event.Param("coin_num"));
    return gold;
}

// Balances the books of a whole play: the gold at the end must equal the gold at the start, plus
// levels and task gifts, minus the cost of the tasks. Gold from any other source would upset the
// sum.
TEST_F(Playthrough, ABotFinishesTheLastChapterOnGoldWonInLevels)
{
    Launch();
    const int startingGold = Player().GetGoldNumber();
    FinishTheStory();
    ASSERT_TRUE(IsStoryFinished());
    int taskCosts = 0;
    for (const StoryTemplate* story : StoryTemplate::Lis())
        for (const TaskTemplate* task : story->TaskGroupList)
        {
            // Continue tasks are exempt because NextTask passes over them, so the bot does not buy
            // them.
            EXPECT_TRUE(task->TaskType == EnumTaskType::Continue || IsFinished(task->key)) << task->key;
            taskCosts += task->TaskCost;
        }

    int levelGold = 0;
    // The player's level is the next one to play, so at level 4 this adds the rewards of levels 1,
    // 2 and 3.
    for (int level = 1; level < Player().GetLevel(); ++level)
        levelGold += WinReward::Parse(LevelTemplate::Tem(std::to_string(level))->Reward).gold.value_or(0);
    // Not const, because looking up a source that was never reported inserts it with 0.
    std::map<std::string, int> gold = GoldBySource(Sdk().TakeEvents());
    EXPECT_EQ(gold["level"], levelGold);
    EXPECT_EQ(gold["cheat"], 0);
    EXPECT_EQ(Player().GetGoldNumber(), startingGold + levelGold + gold["taskGift"] - taskCosts);
    EXPECT_EQ(levelsWon, Player().GetLevel() - 1);
    RecordProperty("levels", levelsWon);

    // And the levels go on.
    RestartHome();
    EXPECT_TRUE(IsStoryFinished());
    FinishTheStory();
    WinNextLevel();
}

} // namespace
} // namespace larkspur
