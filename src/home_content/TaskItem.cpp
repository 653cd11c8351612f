/*
 * Fills one row of the task board, takes the tap that buys its task, and later ticks the row off.
 * A purchase records the task's id in the scene and the hub, then runs a timed sequence that hides
 * the button, closes the board and calls the home scene's method for the task's type. Afterwards
 * the board calls FinishTask, whose tweens lead through FadeAway and FoldAway by their completion
 * callbacks. A tap locks the buttons of the whole board, not just this row's, and the end of
 * FoldAway unlocks them unless the second guide step is pending.
 */
#include "home_content/TaskItem.h"

#include "core/DebugTool.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/IconFlight.h"
#include "core/widgets/UGUIAtlas.h"
#include "data/PlayerData.h"
#include "data/RequireRow.h"
#include "data/tables/TaskTemplate.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"
#include "home_content/Talk.h"
#include "home_content/UITaskBoard.h"
#include "home_content/UITaskNoRes.h"

namespace larkspur
{
namespace
{

// Without its coin, the price moves this far to the left.
constexpr float kFreeShift = 30;

constexpr int kCoinCount = 15;
const Vec3 kCoinTarget{-40, 0, 0};
constexpr float kPaySeconds = 1.5f;
constexpr float kPaidSeconds = 0.5f;

constexpr float kBarSeconds = 0.5f;
constexpr float kBarDelay = 0.5f;
const Vec3 kBurstPosition{190, 0, 0};
constexpr float kBurstSeconds = 1;
constexpr float kMarkStartScale = 2;
constexpr float kMarkSeconds = 0.7f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kFoldSeconds = 0.2f;
constexpr float kRemoveDelay = 0.4f;
constexpr float kLingerSeconds = 0.1f;

} // namespace

void TaskItem::Describe(Fields& fields)
{
    fields("Image_TaskIcon", Image_TaskIcon);
    fields("Text_Info", Text_Info);
    fields("TextNumber", TextNumber);
    fields("Button_Task", Button_Task);
    fields("Obj_Finish", Obj_Finish);
}

void TaskItem::OnCreate()
{
    Button_Task->onClick.Add(this, &TaskItem::OnClickTask);
}

void TaskItem::InitTask(std::string taskId)
{
    TaskId = std::move(taskId);
    const TaskTemplate& task = RequireRow<TaskTemplate>(TaskId);
    // Zero means a free task: no coin picture, no coins in flight and no waiting after the tap.
    Number = task.TaskCost;
    CurrentTaskType = task.TaskType;

    Obj_Finish->SetActive(false);
    Image_TaskIcon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, task.Icon));
    Text_Info->SetText(talk::TextOf(task.Des));
    ShowPrice();

    // A Continue row cannot be bought, so it has no button and its text moves to the local origin.
    // The row still waiting to be ticked off loses its button too, as it has already been bought.
    const bool isEndOfStory = CurrentTaskType == EnumTaskType::Continue;
    if (isEndOfStory || TaskId == Hub().CurrentShowTaskId)
        Button_Task->Object().SetActive(false);
    if (isEndOfStory)
    {
        Image_TaskIcon->SetNativeSize();
        Text_Info->Object().SetLocalPosition(0, 0);
    }
}

void TaskItem::ShowPrice()
{
    if (Number != 0)
        return TextNumber->SetText(std::to_string(Number));

    Button_Task->Object().FindChild("ResImage")->SetActive(false);
    TextNumber->SetText(StoredText("@2013"));
    // The shift is relative to where the text stands, so it adds up: a second call on the same row
    // would move it 60 in all. Fill each row once.
    TextNumber->Object().SetLocalX(TextNumber->Object().LocalPosition().x - kFreeShift);
}

void TaskItem::OnClickTask()
{
    UITaskBoard& board = *UITaskBoard::Instance();
    // During either guide step the first row may hang under the veil instead of in the list. It
    // has to go back before the board closes, and the veil with it.
    if (Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask) || Hub().CheckHasGuide(EnumGuidePoint::Guide_SecondTask))
        board.ItemBackTransfrom();
    // Locked at once, because a paid purchase takes two seconds to play out and another tap in
    // that time would start a second one.
    board.SetRowButtonsEnabled(false);
    board.ccButtonClose_Button().SetEnabled(false);

    if (!PlayerData::Instance().IsGoldEnough(Number))
        return RefuseForLackOfGold();

    StoreScene& home = *StoreScene::Instance();
    // The ids are set before the sequence starts, since the task it launches runs under them.
    // CurrentShowTaskId also makes a rebuilt board keep this row, and its next showing tick the
    // row off.
    home.IsInTask = TaskId;
    home.CurrentTaskId = TaskId;
    Hub().CurrentShowTaskId = TaskId;

    const bool hasPrice = Number > 0;
    StartSequence(WaitHideView(hasPrice));
    if (!hasPrice)
        return;
    Hub().CostGoldForShow(Number);
    FlyRes();
}

void TaskItem::RefuseForLackOfGold()
{
    // The board is switched off directly instead of going through DisAppear. This tap has not
    // recorded any id yet, so it leaves no row to be ticked off.
    UITaskBoard::Instance()->Object().SetActive(false);
    UITaskNoRes::Create().UIAppear();
    Hub().TrackEnentTaskEnd("fail", TaskId, " ");
}

Sequence TaskItem::WaitHideView(bool delay)
{
    // With a price, the button stays for 1.5 seconds while coins are sent to it, and the board
    // closes 0.5 seconds later, so the task starts two seconds after the tap. A free task passes
    // through the same steps with waits of zero.
    co_await Seconds(delay ? kPaySeconds : 0);
    Button_Task->Object().SetActive(false);
    co_await Seconds(delay ? kPaidSeconds : 0);
    // The board is told to close before the task begins, so that the scene is not left playing
    // behind it.
    UITaskBoard::Instance()->DisAppear();
    DoTaskAction();
}

void TaskItem::FlyRes()
{
    StartSequence(FlyMoney());
}

Sequence TaskItem::FlyMoney()
{
    return FlyIcons({.icon = kGoldIcon,
                     .from = StoreScene::Instance()->ccMoneyIconFly(),
                     .to = Button_Task->Object(),
                     .count = kCoinCount,
                     .hasEffect = false,
                     .targetOffset = kCoinTarget});
}

void TaskItem::DoTaskAction()
{
    Hub().TrackEventTaskStart(TaskId);
    DebugTool::Instance().Log(std::string(EnumName(CurrentTaskType)));

    StoreScene& home = *StoreScene::Instance();
    const TaskTemplate& tt = RequireRow<TaskTemplate>(TaskId);
    switch (CurrentTaskType)
    {
    case EnumTaskType::ChangePlayer: return home.ChangePlayer(tt);
    case EnumTaskType::CleanBody: return home.CleanBody(tt);
    case EnumTaskType::CleanFace: return home.CleanFace(tt);
    case EnumTaskType::CleanRoom: return home.CleanRoom(tt);
    case EnumTaskType::CleanWall: return home.CleanWall(tt);
    case EnumTaskType::Decorate: return home.Decorate(tt, false);
    case EnumTaskType::DecorateFinish: return home.DecorateFinish(tt);
    case EnumTaskType::DressFinish: return home.DressFinish(tt);
    case EnumTaskType::DressUp: return home.DressUp(tt, false);
    case EnumTaskType::FixRoom: return home.FixRoom(tt);
    case EnumTaskType::MakeUp: return home.MakeUp(tt, false);
    case EnumTaskType::WashFace: return home.WashFace(tt);
    // Continue ends up here as well, though its row has no button to start it with.
    default: return;
    }
}

void TaskItem::FinishTask()
{
    // The bar waits half a second and then moves for half a second, so it is done while the row is
    // still being ticked off.
    UITaskBoard::Instance()->UpdateFillAmount(kBarSeconds, kBarDelay);
    SpawnEffect("Effect/smallboom", Object(), kBurstPosition, kBurstSeconds);
    Hub().PlaySoundEffect("1008");

    Obj_Finish->SetActive(true);
    Obj_Finish->SetLocalScale(kMarkStartScale);
    // Each stage starts the next one when it completes. The mark takes 0.7 seconds, the fade waits
    // 0.5 and lasts 0.4, so folding starts about 1.6 seconds in and the removal below follows at
    // about 2.0.
    tween::Scale(*Obj_Finish, 1, kMarkSeconds).SetEase(Ease::InOutBack).OnComplete({this, &TaskItem::FadeAway});
}

void TaskItem::FadeAway()
{
    tween::Fade(Object().Get<CanvasGroup>(), 0, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .OnComplete({this, &TaskItem::FoldAway});
}

void TaskItem::FoldAway()
{
    LogInfo("完成任务后缩小");
    // Only the height shrinks. The fold takes 0.2 seconds and the removal waits 0.4, so the row is
    // flat before it goes.
    tween::Resize(Object(), {Object().Size().x, 0}, kFoldSeconds);

    // It belongs to the board, which destroys its last row early when it brings in the next group.
    const auto remove = [row = Handle(Object())] {
        if (row)
            AutoDestory::After(*row, kLingerSeconds);
        // While the second guide step is pending the buttons stay locked. LiftFirstRow unlocks
        // them itself once the row is above the veil.
        if (!Hub().CheckHasGuide(EnumGuidePoint::Guide_SecondTask))
            UITaskBoard::Instance()->SetRowButtonsEnabled(true);
    };
    Hub().DelayDoAction(kRemoveDelay, {UITaskBoard::Instance().Get(), remove});
}

} // namespace larkspur
