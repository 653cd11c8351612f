/*
 * Lists the tasks on offer, ticks off the one just bought and fills the bar that leads to a gift.
 * Opening builds rows only when none are listed, and otherwise shows those of the last time. While
 * the hub's CurrentShowTaskId holds an id, the close button is locked and a timed sequence
 * finishes that row, takes it off the list and clears the id. When the list runs empty, the next
 * group is built at once.
 */
#include "home_content/UITaskBoard.h"

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/StoryTemplate.h"
#include "engine/graphics/GraphicTweens.h"
#include "home/StoreScene.h"
#include "home_content/UIGift.h"
#include "home_content/UITaskReward.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr int kPointsPerGift = 100;

constexpr float kListWidth = 560;
constexpr int kRowsInView = 3;
constexpr float kRowPitch = 150;
constexpr float kListMargins = 50;
constexpr float kLongListY = -350;

constexpr float kRowStartScale = 0.01f;
constexpr float kRowPopSeconds = 0.2f;
constexpr float kRowPopInterval = 0.05f;

// The waits around the ticking off of a row.
constexpr float kBeforeTickSeconds = 1;
// Matches the row's own animation in TaskItem, which takes about two seconds to its removal. With
// a shorter wait, the rebuild after a group's last row would destroy it while it is still fading.
constexpr float kTickSeconds = 2;
constexpr float kAfterTickSeconds = 1;

constexpr float kLiftDelay = 0.5f;
constexpr float kSecondLiftDelay = 0.6f;

// A new board fills its bar twice, as it opens and as it ticks off a row, but there is only one gift to give.
void OfferGift()
{
    const Handle<UITaskReward> reward = UITaskReward::Instance();
    const bool isOnOffer = UIGift::Instance() || (reward && reward->IsWaitingForTap());
    if (!isOnOffer && PlayerData::Instance().HasRewardGet())
        UIGift::Create().UIAppear();
}

} // namespace

UITaskBoard& UITaskBoard::Create()
{
    return CreateUnder(StoreScene::Instance()->ccUIPopLayerTransform());
}

void UITaskBoard::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UITaskBoard::OnClickClose);
    ccImageGift_Button().onClick.Add(this, &UITaskBoard::OnClickGetTaskReward);
}

void UITaskBoard::UIAppear()
{
    if (AllTaskItemDic.empty())
    {
        UpdateTaskGroup(false);
        UpdateFillAmount(0, 0);
    }
    const bool hasTaskToTick = !Hub().CurrentShowTaskId.empty();
    // WaitUpdateBoardInfo enables it again once the row is off the list.
    ccButtonClose_Button().SetEnabled(!hasTaskToTick);
    Open("1004");

    // Ticking off goes before both guide steps. LiftFirstRow does nothing while an id is waiting,
    // so the sequence schedules the second step itself after clearing it.
    if (hasTaskToTick)
        StartSequence(WaitUpdateBoardInfo());
    else if (Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask))
        LiftFirstRowAfter(kLiftDelay);
    else if (IsSecondTaskGuideDue())
        LiftFirstRowAfter(kSecondLiftDelay);
}

void UITaskBoard::DisAppear()
{
    Close();
}

void UITaskBoard::OnClickClose()
{
    DisAppear();
}

std::vector<const TaskTemplate*> UITaskBoard::GetCurrentTaskGroup()
{
    PlayerData& player = PlayerData::Instance();
    const StoryTemplate* story = player.GetStoryTemplate();
    if (!story)
        return {};
    const std::vector<std::string> finished = player.GetFinisTasks(story->key);
    const int group = player.GetTaskGroup(story->key);

    std::vector<const TaskTemplate*> tasks;
    for (const auto& [key, task] : TaskTemplate::Dic())
    {
        // An open task is in the current group, listed by the story and not finished. The one to
        // be ticked off is let in by its id alone, since it may already count as finished and fail
        // this test.
        const bool isOpen = task->TaskGroup == group && std::ranges::count(story->TaskGroupList, task) > 0 &&
                            std::ranges::count(finished, key) == 0;
        if (isOpen || key == Hub().CurrentShowTaskId)
            tasks.push_back(task);
    }
    return tasks;
}

void UITaskBoard::UpdateTaskGroup(bool hasAnimation)
{
    for (const Handle<GameObject>& row : ObjTaskItemList)
        if (row)
            row->Destroy();
    ObjTaskItemList.clear();
    AllTaskItemDic.clear();

    ccTaskItem().SetActive(false);
    for (const TaskTemplate* task : GetCurrentTaskGroup())
        AddRow(*task, hasAnimation);
    // FoldAway unlocks the rows after a tick-off, and LiftFirstRow does so for the second guide
    // step.
    if (!Hub().CurrentShowTaskId.empty() || IsSecondTaskGuideDue())
        SetRowButtonsEnabled(false);
    FitListToRows();
}

void UITaskBoard::AddRow(const TaskTemplate& task, bool hasAnimation)
{
    GameObject& row = KavoUtils::AddChild(ccTaskItem().Clone(), ccTaskGroup());
    if (hasAnimation)
    {
        row.SetLocalScale(kRowStartScale);
        // The row is not in the list yet, so the size is its index: the first pops up at once, the
        // second after 0.05 seconds, the third after 0.1.
        tween::Scale(row, 1, kRowPopSeconds).SetEase(Ease::InOutBack).SetDelay(AllTaskItemDic.size() * kRowPopInterval);
    }
    // The template was hidden before it was cloned, so the new row has to be switched on.
    row.SetActive(true);

    TaskItem& item = row.Get<TaskItem>();
    item.InitTask(task.key);
    AllTaskItemDic.emplace_back(task.key, item);
    ObjTaskItemList.emplace_back(row);
}

void UITaskBoard::FitListToRows()
{
    const int rows = AllTaskItemDic.size();
    // The list never gets shorter than three rows: two rows still give 3 * 150 + 50 = 500, while
    // five give 800.
    ccTaskGroup().SetSize({kListWidth, std::max(rows, kRowsInView) * kRowPitch + kListMargins});
    if (rows > kRowsInView)
        ccTaskGroup().SetLocalY(kLongListY);
}

void UITaskBoard::SetRowButtonsEnabled(bool enabled)
{
    for (const auto& [taskId, item] : AllTaskItemDic)
        if (item)
            item->Button_Task->SetEnabled(enabled);
}

void UITaskBoard::UpdateFillAmount(float duration, float delay)
{
    PlayerData& player = PlayerData::Instance();
    // Counts the points since the last payout, up to one gift's worth. A score of 250 with 100
    // paid out leaves 150, which is shown as 100%.
    const int points = std::min(player.GetTaskScore() - player.RewardGetScore(), kPointsPerGift);
    ccTaskTarget_Text().SetText(fmt::format("{}%", points));

    // The text changes at once but the bar only after the delay. The points are captured by value,
    // so the bar ends at the figure shown even if the score changes meanwhile.
    const auto fill = [this, points, duration] {
        tween::FillAmount(ccCharge_Image(), static_cast<float>(points) / kPointsPerGift, duration);
        // Waits for the fill to end, so the gift does not appear over a bar still moving.
        if (points == kPointsPerGift)
            Hub().DelayDoAction(duration, {this, OfferGift});
    };
    Hub().DelayDoAction(delay, {this, fill});
}

Sequence UITaskBoard::WaitUpdateBoardInfo()
{
    co_await Seconds(kBeforeTickSeconds);
    for (const auto& [taskId, item] : AllTaskItemDic)
        if (item && taskId == Hub().CurrentShowTaskId)
            item->FinishTask();

    co_await Seconds(kTickSeconds);
    // The id is read afresh after the wait, and there is nothing to take off the list if it has
    // been cleared meanwhile.
    if (Hub().CurrentShowTaskId.empty())
        co_return;
    FinishTask(Hub().CurrentShowTaskId);
    if (Hub().CheckHasGuide(EnumGuidePoint::Guide_SecondTask))
        LiftFirstRowAfter(kLiftDelay);

    co_await Seconds(kAfterTickSeconds);
    // The rows are usable again by now, so another task may have been bought during this last
    // second. Its id is then set, and the close button stays locked for that purchase.
    if (Hub().CurrentShowTaskId.empty())
        ccButtonClose_Button().SetEnabled(true);
}

// Takes the id by value, because the caller passes the hub's own string, which is cleared below.
void UITaskBoard::FinishTask(std::string taskId)
{
    std::erase_if(AllTaskItemDic, [&taskId](const auto& entry) { return entry.first == taskId; });
    LogInfo("Taskid为空111");
    // Has to be cleared before the rebuild. Otherwise UpdateTaskGroup would list the finished task
    // again and lock the new rows.
    Hub().CurrentShowTaskId.clear();
    if (AllTaskItemDic.empty())
        UpdateTaskGroup(true);
    FitListToRows();
}

} // namespace larkspur
