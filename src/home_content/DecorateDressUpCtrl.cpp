/*
 * Lets the player reopen finished tasks of the current story, in one list each for decoration,
 * make-up and clothes. Create builds the display once and Init fills it and hooks up its buttons.
 * UpdateInfo reads the finished tasks and rebuilds all rows from them. ShowDecorate and
 * ShowDressUp slide the display in, choose the view and clear the marks, while ShowCloth and
 * ShowMakeUp only switch tabs. OnClickReturn slides it out and brings the home's main info and the
 * heroine back.
 */
#include "home_content/DecorateDressUpCtrl.h"

#include "core/KavoUtils.h"
#include "core/Texts.h"
#include "core/widgets/UGUIAtlas.h"
#include "data/PlayerData.h"
#include "data/tables/StoryTemplate.h"
#include "data/tables/TaskTemplate.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "home/StoreScene.h"
#include "home_content/Character.h"
#include "home_content/TaskDecorateDressUpItem.h"

#include <algorithm>

namespace larkspur
{
namespace
{

// A local coordinate on the screen, and off it.
struct Stops
{
    float in;
    float out;

    float At(bool isIn) const { return isIn ? in : out; }
};

constexpr Stops kTabBarY{-550, -1000};
constexpr Stops kListX{0, 150};
constexpr Stops kReturnX{80, -50};

// A list this large holds six rows without scrolling.
constexpr Vec2 kListSize{120, 825};
constexpr int kRowsInView = 6;
constexpr float kRowHeight = 128;

DecorateDressUpCtrl::TaskList FinishedTasks(EnumTaskType kind)
{
    PlayerData& player = PlayerData::Instance();
    DecorateDressUpCtrl::TaskList tasks;
    // Keeps the order of the player's finished list. An id without a task row is skipped.
    for (const std::string& id : player.GetFinisTasks(player.GetStoryTemplate()->key))
        if (const TaskTemplate* task = TaskTemplate::Tem(id); task && task->TaskType == kind)
            tasks.push_back(task);
    return tasks;
}

void BuildRows(DecorateDressUpCtrl::ItemList& rows, const DecorateDressUpCtrl::TaskList& tasks, GameObject& model,
               GameObject& content)
{
    for (const Handle<TaskDecorateDressUpItem>& row : rows)
        row->Object().Destroy();
    rows.clear();
    // The model stays in the layout as a hidden pattern, so each clone is switched on separately
    // below.
    model.SetActive(false);
    for (const TaskTemplate* task : tasks)
    {
        GameObject& row = model.Clone(model.Parent());
        row.SetActive(true);
        rows.emplace_back(row.Get<TaskDecorateDressUpItem>())->InitInfo(*task);
    }
    // The size is cast to int before the subtraction, as an unsigned one would wrap round for
    // fewer than six rows. With 8 rows, 2 are hidden and the content is 825 + 256 = 1081 high;
    // with 6 or fewer it stays at 825.
    const int hiddenRows = std::max(static_cast<int>(rows.size()) - kRowsInView, 0);
    content.SetSize(kListSize + Vec2(0, kRowHeight * static_cast<float>(hiddenRows)));
}

} // namespace

DecorateDressUpCtrl& DecorateDressUpCtrl::Create()
{
    Handle<DecorateDressUpCtrl>& instance = RunState<Handle<DecorateDressUpCtrl>>();
    // An existing display comes back as it is, with its old rows; UpdateInfo has to be called to
    // take in tasks finished since.
    if (instance)
        return *instance;
    GameObject& object = KavoUtils::Instantiate("UI/Prefabs/DecorateDressUpCtrl",
                                                StoreScene::Instance()->ccDecorateDressUpPointTransform());
    instance = object.AddComponent<DecorateDressUpCtrl>();
    instance->Init();
    return *instance;
}

void DecorateDressUpCtrl::Init()
{
    LocalizeTexts(Object());
    UpdateInfo();
    // The listeners are added here and not in UpdateInfo, which may run again and would then add
    // them twice.
    ccButtonClothing_Button().onClick.Add(this, &DecorateDressUpCtrl::OnClickCloth);
    ccButtonFace_Button().onClick.Add(this, &DecorateDressUpCtrl::OnClickFace);
    ccDecorateDressReturn_Button().onClick.Add(this, &DecorateDressUpCtrl::OnClickReturn);
}

void DecorateDressUpCtrl::UpdateInfo()
{
    DecorateTaskList = FinishedTasks(EnumTaskType::Decorate);
    MakeUpTaskList = FinishedTasks(EnumTaskType::MakeUp);
    ClothesTaskList = FinishedTasks(EnumTaskType::DressUp);
    // Each row is filled from its task list, so the three lists above have to be renewed first.
    BuildRows(DecorateItemList, DecorateTaskList, ccDecorateTaskItem(), ccDecorateShowGroup());
    BuildRows(MakeUpItemList, MakeUpTaskList, ccMakeUpTaskItem(), ccMakeUpShowGroup());
    BuildRows(ClothesItemList, ClothesTaskList, ccClothTaskItem(), ccClothShowGroup());
}

void DecorateDressUpCtrl::ShowDecorate()
{
    UI_In();
    ShowView(false);
    ResetChooseStatus();
}

void DecorateDressUpCtrl::ShowDressUp()
{
    UI_In();
    // Opens on clothes when there are any, and otherwise on make-up, even if that list is empty
    // too.
    ShowTab(!ClothesItemList.empty());
    ResetChooseStatus();
}

void DecorateDressUpCtrl::ShowCloth()
{
    ShowTab(true);
}

void DecorateDressUpCtrl::ShowMakeUp()
{
    ShowTab(false);
}

void DecorateDressUpCtrl::ShowView(bool wear)
{
    ccDressUpShow().SetActive(wear);
    // The tab bar belongs to the clothes and make-up view, so decoration hides it.
    ccButton().SetActive(wear);
    ccDecorateShow().SetActive(!wear);
}

void DecorateDressUpCtrl::ShowTab(bool clothes)
{
    ShowView(true);
    // The open tab takes the plain picture and the closed one the picture ending in "_s".
    ccButtonClothingImage_Image().SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, clothes ? "but_cloth" : "but_cloth_s"));
    ccButtonFaceImage_Image().SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, clothes ? "but_makeup_s" : "but_makeup"));
    // "On" marks the tab that can be switched on, which is the one that is not open.
    ccButtonClothingOn().SetActive(!clothes);
    ccButtonClothingOff().SetActive(clothes);
    ccButtonFaceOn().SetActive(clothes);
    ccButtonFaceOff().SetActive(!clothes);
    ccTaskClothScrollView().SetActive(clothes);
    ccTaskMakeUpScrollView().SetActive(!clothes);
}

void DecorateDressUpCtrl::OnClickReturn()
{
    UI_Out();
    StoreScene& home = *StoreScene::Instance();
    home.HideOrShowMainInfo(true);
    // False asks for a fade instead of an instant change.
    home.mCharacter_Player->ShowCharacter(false);
}

void DecorateDressUpCtrl::UI_In()
{
    Slide(true);
}

void DecorateDressUpCtrl::UI_Out()
{
    Slide(false);
}

void DecorateDressUpCtrl::Slide(bool in)
{
    // On its way out the bar must not open a second choice, nor bring the display back over the first.
    Object().Get<CanvasGroup>().SetTakesTaps(in);
    tween::MoveLocalY(ccButton(), kTabBarY.At(in), MoveTime);
    // Both views move together, whichever is active, so that switching between them later finds
    // the other in place.
    tween::MoveLocalX(ccDecorateShow(), kListX.At(in), MoveTime);
    tween::MoveLocalX(ccDressUpShow(), kListX.At(in), MoveTime);
    tween::MoveLocalX(ccDecorateDressReturn_Button().Object(), kReturnX.At(in), MoveTime);
}

void DecorateDressUpCtrl::ResetChooseStatus()
{
    // Goes through the closed tabs too, since a mark left there would show up again on switching.
    for (const ItemList* rows : {&DecorateItemList, &MakeUpItemList, &ClothesItemList})
        for (const Handle<TaskDecorateDressUpItem>& row : *rows)
            row->Obj_Choose->SetActive(false);
}

} // namespace larkspur
