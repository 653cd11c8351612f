// One row of the task board: what the task is, and the button that buys it.
#pragma once

#include "core/Prelude.h"
#include "data/Enums.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class TaskItem : public Component
{
public:
    void InitTask(std::string taskId);
    // Sends coins from the resource bar to the price.
    void FlyRes();
    // Hands the task to the home scene, which takes the gold when it records the task.
    void DoTaskAction();
    // Ticks the row off, folds it away and destroys it.
    void FinishTask();

    void Describe(Fields& fields) override;

    std::string TaskId;
    Handle<Button> Button_Task;

protected:
    void OnCreate() override;

private:
    void ShowPrice();
    void OnClickTask();
    void RefuseForLackOfGold();
    Sequence WaitHideView(bool delay);
    Sequence FlyMoney();
    void FadeAway();
    void FoldAway();

    Handle<Image> Image_TaskIcon;
    Handle<Text> Text_Info;
    Handle<Text> TextNumber;
    Handle<GameObject> Obj_Finish;

    int Number = 0; // the price in gold
    EnumTaskType CurrentTaskType = EnumTaskType::None;
};

} // namespace larkspur
