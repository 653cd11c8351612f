/*
 * Finishing a task books its score and cost, moves the tutorial on and adds the task to the saved
 * list of its story. That list decides which task group is open. Score is kept as two growing
 * totals, earned and paid out, and their difference tells whether a reward is due.
 */
#include "data/PlayerData.h"

#include "core/GameManager.h"
#include "data/SavedValues.h"
#include "data/tables/StoryTemplate.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace larkspur
{

namespace
{

constexpr std::string_view kScoreKey = "TaskScore";
constexpr std::string_view kPaidScoreKey = "GetScore";
constexpr int kScorePerReward = 100;

// The two tasks that the tutorial leads through.
constexpr std::string_view kFirstTask = "0101001";
constexpr std::string_view kSecondTask = "0101002";

std::string FinishedKey(std::string_view storyId)
{
    return "FinishTask" + std::string(storyId);
}

} // namespace

std::vector<std::string> PlayerData::GetFinisTasks(std::string_view storyId)
{
    return saved::Distinct(engine::Split(saved::Text(FinishedKey(storyId)), ","));
}

void PlayerData::SetFinishTask(const std::string& storyId, const std::string& taskId, const std::string& chooseId)
{
    // A task already in the list ends here, so score and gold are booked once. An unknown task
    // also leaves before anything is booked.
    if (std::ranges::count(GetFinisTasks(storyId), taskId) > 0)
        return;
    const TaskTemplate* task = TaskTemplate::Tem(taskId);
    if (!task)
    {
        engine::LogError("There is no task \"{}\" to finish", taskId);
        return;
    }

    GameManager& hub = GameManager::Instance();
    AddTaskScore(task->TaskScore);
    if (task->TaskCost > 0)
        CostGold(task->TaskCost, "task");
    if (taskId == kFirstTask)
        hub.SaveGuide(EnumGuidePoint::Guide_MainTask);
    if (taskId == kSecondTask)
        hub.SaveGuide(EnumGuidePoint::Guide_SecondTask);
    hub.ClearOpenTask();
    hub.TrackEnentTaskEnd("success", taskId, chooseId);
    engine::LogInfo("保存Task：{}", taskId);
    // From here on the check at the top turns this task away.
    saved::Append(FinishedKey(storyId), taskId);
}

// Gives the lowest group with an unfinished task, or kNoOpenTaskGroup. With groups 1, 1, 2 and
// both tasks of group 1 finished, it gives 2.
int PlayerData::GetTaskGroup(std::string_view storyId)
{
    std::vector<std::string> finished = GetFinisTasks(storyId);
    // The task on show counts as unfinished even if it is saved, which keeps its group open.
    std::erase(finished, GameManager::Instance().CurrentShowTaskId);

    int group = kNoOpenTaskGroup;
    for (const TaskTemplate* task : GetStoryTemplate()->TaskGroupList)
        if (task && std::ranges::count(finished, task->key) == 0)
            group = std::min(group, task->TaskGroup);
    return group;
}

int PlayerData::GetTaskScore()
{
    return saved::IntOrCreate(kScoreKey, 0);
}

void PlayerData::AddTaskScore(int addScore)
{
    saved::AddToInt(kScoreKey, addScore);
}

int PlayerData::RewardGetScore()
{
    return saved::IntOrCreate(kPaidScoreKey, 0);
}

void PlayerData::AddGetScore()
{
    saved::AddToInt(kPaidScoreKey, kScorePerReward);
}

bool PlayerData::HasRewardGet()
{
    // Earned 250 and paid 100 leaves 150, so a reward is due; after the next AddGetScore 50 is
    // left and none is. The difference is taken in 64 bits so that it cannot overflow.
    return std::int64_t{GetTaskScore()} - RewardGetScore() >= kScorePerReward;
}

} // namespace larkspur
