// The task board's part in the tutorial: its first row is lifted above the veil, and a hand points at its button.
#include "core/GameManager.h"
#include "home/StoreScene.h"
#include "home_content/UITaskBoard.h"

namespace larkspur
{
namespace
{

// On the button, but clear of the price.
const Vec3 kFingertip{8, -24, 0};

} // namespace

bool UITaskBoard::IsSecondTaskGuideDue()
{
    return !Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask) &&
           Hub().CheckHasGuide(EnumGuidePoint::Guide_SecondTask);
}

GameObject* UITaskBoard::FirstRow() const
{
    // A row that has been ticked off lingers for a moment, but is no longer listed.
    for (const auto& [taskId, item] : AllTaskItemDic)
        if (item)
            return &item->Object();
    return nullptr;
}

void UITaskBoard::LiftFirstRowAfter(float seconds)
{
    Hub().DelayDoAction(seconds, {this, &UITaskBoard::LiftFirstRow});
}

void UITaskBoard::LiftFirstRow()
{
    // The player may have been quicker. Nothing would then take the veil away again.
    if (!Object().IsActive() || IsClosing() || !Hub().CurrentShowTaskId.empty())
        return;
    GameObject* row = FirstRow();
    if (!row || row->Parent() != &ccTaskGroup())
        return;

    // The second step built its rows disabled, and keeps the lifted row's slot at the top of the list.
    if (!Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask))
    {
        SetRowButtonsEnabled(true);
        TempObj = row->Clone(&ccTaskGroup());
        TempObj->SetAsFirstSibling();
        TempObj->Get<TaskItem>().Button_Task->SetEnabled(false);
    }

    StoreScene& home = *StoreScene::Instance();
    home.ccGuideMaskPoint().SetActive(true);
    row->SetParent(&home.ccGuideMaskPoint());
    home.ccPoint2().SetPosition(row->Get<TaskItem>().Button_Task->Object().LocalToWorld(kFingertip));
    home.ccPoint2().SetActive(true);
}

void UITaskBoard::ItemBackTransfrom()
{
    GameObject* row = FirstRow();
    if (!row)
        return;

    row->SetParent(&ccTaskGroup());
    if (Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask))
    {
        // The rows follow their hidden template in the order they were built.
        row->SetSiblingIndex(ccTaskItem().SiblingIndex() + 1);
    }
    else
    {
        if (TempObj)
            TempObj->Destroy();
        row->SetAsFirstSibling();
    }

    StoreScene& home = *StoreScene::Instance();
    home.ccGuideMaskPoint().SetActive(false);
    home.ccPoint2().SetActive(false);
}

} // namespace larkspur
