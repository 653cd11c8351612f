/*
 * Shows one task's icon as a button and, on a tap, has the home scene present that task's choice
 * again. InitInfo has to run before a tap can arrive, because the handler reads the row stored
 * there.
 */
#include "home_content/TaskDecorateDressUpItem.h"

#include "core/widgets/UGUIAtlas.h"
#include "data/tables/TaskTemplate.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"
#include "home_content/DecorateDressUpCtrl.h"

namespace larkspur
{

void TaskDecorateDressUpItem::Describe(Fields& fields)
{
    fields("Image_Icon", Image_Icon);
    fields("Button_Icon", Button_Icon);
    fields("Obj_Choose", Obj_Choose);
}

void TaskDecorateDressUpItem::OnCreate()
{
    Button_Icon->onClick.Add(this, &TaskDecorateDressUpItem::OnClickIcon);
}

void TaskDecorateDressUpItem::InitInfo(const TaskTemplate& tt)
{
    // Only the address is kept, so the row must outlive this item.
    _TaskTemplate = &tt;
    Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, tt.ChangeIcon));
    Image_Icon->SetNativeSize();
}

void TaskDecorateDressUpItem::OnClickIcon()
{
    StoreScene& home = *StoreScene::Instance();
    const TaskTemplate& tt = *_TaskTemplate;
    // TaskItem passes false to these same calls for a task just bought. A row of another type
    // starts nothing here, yet UI_Out still runs.
    if (tt.TaskType == EnumTaskType::Decorate)
        home.Decorate(tt, true);
    else if (tt.TaskType == EnumTaskType::DressUp)
        home.DressUp(tt, true);
    else if (tt.TaskType == EnumTaskType::MakeUp)
        home.MakeUp(tt, true);
    DecorateDressUpCtrl::Instance()->UI_Out();
}

} // namespace larkspur
