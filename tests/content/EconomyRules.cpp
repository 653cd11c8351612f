// What a player earns and spends on the way through the story, by the tables alone: a player who never pays and never
// watches an ad, who wins every level played and plays only when a task needs the gold.
#include "content/Content.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr int kPointsPerGift = 100;
constexpr double kFewestLevelsOfGold = 1, kMostLevelsOfGold = 3; // that a task costs, after the second
constexpr int kFewestLevels = 80, kMostLevels = 100;             // that the story takes
// Counted over the whole story, as the number of tasks divided by the gifts received.
constexpr double kFewestTasksPerGift = 4, kMostTasksPerGift = 6;
constexpr double kLeastUnlocked = 0.25, kMostUnlocked = 0.45; // of the locked options, by crystals alone

// What the player owns. Gold is spent as the story goes on, while crystals only pile up and are
// weighed against the prices at the end.
struct Purse
{
    int gold = 0;
    int crystals = 0;

    // Expects gold at 0 and crystals at 1, the order that RewardOf and the gift share. Fractions
    // are cut off.
    void Add(const std::vector<float>& amounts)
    {
        gold += static_cast<int>(amounts.at(0));
        crystals += static_cast<int>(amounts.at(1));
    }
};

// Collects the crystal prices of the options that have to be unlocked. A reference that leads to
// no row is null and is passed over.
template <class Row>
void AddLockedPrices(const RowList<Row>& options, std::vector<int>& prices)
{
    for (const Row* option : options)
        if (option && (option->UnLockDrill > 0 || option->UnlockAds > 0))
            prices.push_back(option->UnLockDrill);
}

} // namespace

class Economy : public Content
{
protected:
    // Gold first, then crystals.
    std::vector<float> RewardOf(const LevelTemplate& level)
    {
        std::vector<float> amounts{0, 0};
        for (const std::string& entry : engine::Split(level.Reward, ","))
        {
            const std::vector<float> pair = RequireNumbers("Reward", entry, 2, 2, "_");
            // Kind 1 is gold and anything else goes to the crystals: "1_50,2_3" gives {50, 3}. A
            // malformed entry comes back as two zeroes and adds nothing.
            amounts[pair[0] == 1 ? 0 : 1] += pair[1];
        }
        return amounts;
    }

    // The tasks of every chapter, in the order in which they are offered.
    static RowList<TaskTemplate> StoryTasks()
    {
        RowList<TaskTemplate> tasks;
        std::set<const StoryTemplate*> seen;
        // A chapter seen before ends the walk, so a story that leads back into itself cannot run
        // forever.
        for (const StoryTemplate* chapter = StoryTemplate::Tem("Player0101"); chapter && seen.insert(chapter).second;)
        {
            const RowList<TaskTemplate> own = Existing(chapter->TaskGroupList);
            tasks.insert(tasks.end(), own.begin(), own.end());
            const TaskTemplate* last = own.empty() ? nullptr : own.back();
            const StoryTemplate* next = nullptr;
            // The way to the next chapter is hidden in the talk after the last task. Its steps are
            // tried from "_1" upwards until one names an existing chapter or the steps run out;
            // with no chapter found the story ends there.
            for (const TalkActionTemplate* step = last ? TalkActionTemplate::Tem(last->TaskStory + "_1") : nullptr;
                 step && !next; step = TalkActionTemplate::Tem(NextStepKey(step->key)))
                next = StoryTemplate::Tem(step->JumpNextStory);
            chapter = next;
        }
        return tasks;
    }

private:
    // Counts up the number behind the last underscore: "a_b_3" becomes "a_b_4".
    static std::string NextStepKey(const std::string& key)
    {
        const std::size_t split = key.rfind('_');
        return fmt::format("{}_{}", key.substr(0, split),
                           engine::ParseNumber<int>(key.substr(split + 1)).value_or(0) + 1);
    }
};

// Plays the story once per edition, with the purse, the next level and the gifts carried from task
// to task. Levels are won only while the gold falls short, so the order of earning, paying and
// receiving gifts decides how many levels are counted.
TEST_F(Economy, PlayingPaysForTheStoryAndACarefulPlayerUnlocksAThird)
{
    ForEachEdition([&] {
        SetSubject("The economy");
        const OrlaineTemplate& parameters = *OrlaineTemplate::Lis().at(0);
        const std::vector<float> gift = RequireNumbers("TaskReward", parameters.TaskReward, 2, 2);
        Purse purse{parameters.OriginGoldNum, parameters.OriginCrystalNum};
        const LevelTemplate* level = LevelTemplate::Tem(1);
        int levelsWon = 0;
        double lastGold = 0; // of the level played last
        int points = 0;
        int gifts = 0;
        std::vector<int> lockedPrices;

        const RowList<TaskTemplate> tasks = StoryTasks();
        ASSERT_FALSE(tasks.empty());
        for (std::size_t index = 0; index < tasks.size(); ++index)
        {
            const TaskTemplate& task = *tasks[index];
            int levelsForTask = 0;
            // Stops early when there is no level left; the assertion below then reports the task
            // that could not be paid.
            while (purse.gold < task.TaskCost && level)
            {
                purse.Add(RewardOf(*level));
                ++levelsForTask;
                ++levelsWon;
                lastGold = RewardOf(*level).at(0);
                level = NextLevel(*level);
            }
            // Leaves only this edition's check, as it returns from the lambda; the other editions
            // still run.
            ASSERT_GE(purse.gold, task.TaskCost) << task.key;
            // Failures from here on name the task and not the economy as a whole.
            SetSubject(fmt::format("Task \"{}\"", task.key));
            if (index == 0)
                Require(levelsForTask == 0, "is paid for by the starting gold");
            else if (index == 1)
                Require(levelsForTask == 1, "is paid for by the first level");
            else if (task.TaskCost > 0 && lastGold > 0)
            {
                // Measured by the latest level's pay, not by the levels really played, since gold
                // saved earlier may cover part of the cost. A task for 200 after a level that paid
                // 80 costs 2.5 levels.
                const double levelsOfGold = task.TaskCost / lastGold;
                Require(levelsOfGold >= kFewestLevelsOfGold && levelsOfGold <= kMostLevelsOfGold,
                        fmt::format("costs one to three levels' gold, not {:.1f}", levelsOfGold));
            }
            purse.gold -= task.TaskCost;
            points += task.TaskScore;
            // One task can cross several marks: from 90 to 210 points it passes 100 and 200 and
            // brings two gifts. Their gold is in the purse before the next task is looked at.
            for (; points >= (gifts + 1) * kPointsPerGift; ++gifts)
                purse.Add(gift);
            AddLockedPrices(task.DecorateList, lockedPrices);
            // Only these two types of task add their dress-up options to the prices.
            if (task.TaskType == EnumTaskType::DressUp || task.TaskType == EnumTaskType::MakeUp)
                AddLockedPrices(task.DressUpList, lockedPrices);
        }

        SetSubject("The economy");
        Require(
            levelsWon >= kFewestLevels && levelsWon <= kMostLevels,
            fmt::format("ends the story between levels {} and {}, not at {}", kFewestLevels, kMostLevels, levelsWon));
        // The lower bound of one keeps a story without gifts from dividing by zero; it then fails
        // as too slow.
        const double tasksPerGift = static_cast<double>(tasks.size()) / std::max(gifts, 1);
        Require(tasksPerGift >= kFewestTasksPerGift && tasksPerGift <= kMostTasksPerGift,
                fmt::format("gives a gift about every five tasks, not every {:.1f}", tasksPerGift));

        // Buying the cheapest first unlocks as many options as the crystals allow. With prices 10,
        // 20 and 30 and 35 crystals, two are bought for 30 and the third is out of reach.
        std::ranges::sort(lockedPrices);
        std::size_t unlocked = 0;
        for (int spent = 0; unlocked < lockedPrices.size() && spent + lockedPrices[unlocked] <= purse.crystals;)
            spent += lockedPrices[unlocked++];
        // With no locked options the share is 0, which breaks the rule below.
        const double share = static_cast<double>(unlocked) / std::max<std::size_t>(lockedPrices.size(), 1);
        Require(share >= kLeastUnlocked && share <= kMostUnlocked,
                fmt::format("lets {} crystals unlock about a third of the locked options, not {} of {}", purse.crystals,
                            unlocked, lockedPrices.size()));
    });
}

} // namespace larkspur
