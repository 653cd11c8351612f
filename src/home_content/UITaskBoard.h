// Lists the tasks that can be bought now, with the bar of points towards the next gift. Opened after a task, it first
// ticks that one off.
#pragma once

#include "core/UIPanel.h"
#include "home_content/TaskItem.h"

namespace larkspur
{

struct TaskTemplate;

class UITaskBoard : public Panel<UITaskBoard>
{
public:
    static UITaskBoard& Create();

    void UIAppear() override;
    void DisAppear() override;

    // Builds the rows anew.
    void UpdateTaskGroup(bool hasAnimation);
    // The open tasks of the chapter's lowest unfinished group, and the one that has yet to be ticked off.
    static std::vector<const TaskTemplate*> GetCurrentTaskGroup();
    // Moves the bar to the points not yet paid out. A full bar brings the gift.
    void UpdateFillAmount(float duration, float delay);
    // Forgets a row that has been ticked off. After a group's last one, the next group comes in.
    void FinishTask(std::string taskId);
    void SetRowButtonsEnabled(bool enabled);
    // Takes the tutorial's veil away, and puts back the row that was lifted above it.
    void ItemBackTransfrom();

    // The rows by task, in the order shown. While it is empty, the next showing builds them.
    std::vector<std::pair<std::string, Handle<TaskItem>>> AllTaskItemDic;

    Cached<Image> ccCharge_Image{this, "Charge"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};

private:
    void Init() override;
    void OnClickClose();
    void OnClickGetTaskReward() {}
    void AddRow(const TaskTemplate& task, bool hasAnimation);
    void FitListToRows();
    Sequence WaitUpdateBoardInfo();

    // The tutorial (UITaskBoardGuide.cpp)
    static bool IsSecondTaskGuideDue();
    GameObject* FirstRow() const;
    void LiftFirstRowAfter(float seconds);
    void LiftFirstRow();

    // Every row of the last build, also those that have gone since.
    std::vector<Handle<GameObject>> ObjTaskItemList;
    // Keeps the place of the row that the second step lifts.
    Handle<GameObject> TempObj;

    Cached<Text> ccTaskTarget_Text{this, "TaskTarget"};
    Cached<Button> ccImageGift_Button{this, "ImageGift"};
    Cached<GameObject> ccTaskGroup{this, "TaskGroup"};
    Cached<GameObject> ccTaskItem{this, "TaskItem"};
};

} // namespace larkspur
