// The two choice panels, for decorations and for wear. Their icons preview an item; here it is kept or given up.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/RequireRow.h"
#include "data/tables/TaskTemplate.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "home_content/Character.h"
#include "home_content/DecorateDressUpCtrl.h"
#include "home_content/DecorateIcon.h"
#include "home_content/MakeUpIcon.h"
#include "home_content/RoomController.h"
#include "home_content/UIDecorateUnlock.h"
#include "home_content/UIDressUpUnlock.h"

namespace larkspur
{

namespace
{

constexpr float kSlideSeconds = 0.25f;
// The local y of a closed panel; an open one stands at 0.
constexpr float kHiddenY = -400;
// As long as the zoom that PlayerBig starts, so the panel slides in once the face is in place. The
// two times should change together.
constexpr float kAfterZoomSeconds = 0.5f;

// From the confirm; for wear, from the end of the admiring.
constexpr float kAdmireSeconds = 1.5f;
// A story after a choice of wear starts 1.5 + 0.5 = 2 s after the confirm, one after a decoration
// 0.5 s after it.
constexpr float kCarryOnSeconds = 0.5f;
constexpr float kDisplayBackSeconds = 1;

// A panel takes taps from its opening until its confirm or close, and acts only in that time.
bool IsOpen(const GameObject& panel)
{
    return panel.Get<CanvasGroup>().TakesTaps();
}

void Open(GameObject& panel, float delay = 0)
{
    panel.Get<CanvasGroup>().SetTakesTaps(true);
    tween::MoveLocalY(panel, 0, kSlideSeconds).SetDelay(delay);
}

void Close(GameObject& panel)
{
    // Switched off before the slide, so a second tap on the confirm during these 0.25 s fails
    // IsOpen and cannot record the choice twice.
    panel.Get<CanvasGroup>().SetTakesTaps(false);
    tween::MoveLocalY(panel, kHiddenY, kSlideSeconds);
}

// Replaces the icons of the last opening with one copy of the pattern per row, placed beside the
// pattern. A handle may have lost its object by then, so each is tested before the destroy. Copies
// are switched on here, which lets the pattern itself stay inactive.
template <class Icon, class Item>
void BuildIcons(std::vector<Handle<Icon>>& icons, const GameObject& pattern, const RowList<Item>& items, bool isTask)
{
    for (const Handle<Icon>& icon : icons)
        if (icon)
            icon->Object().Destroy();
    icons.clear();
    for (const Item* item : items)
    {
        GameObject& copy = pattern.Clone(pattern.Parent());
        copy.SetActive(true);
        icons.emplace_back(copy.Get<Icon>())->InitInfo(item->key, isTask);
    }
}

} // namespace

void StoreScene::Decorate(const TaskTemplate& tt, bool isTask)
{
    ClearStage();
    Open(ccDecorateMovePoint());
    BuildIcons(DecorateIconList, ccDecorateIconButton(), tt.DecorateList, isTask);
    // Only a redo can be given up; a task done for the first time has no close button and ends
    // with a choice.
    ccChooiceDecorateClose().SetActive(isTask);
    // Hidden at first, since nothing has been picked in the new set of icons.
    ccChooiceDecorateConfirm().SetActive(false);
}

void StoreScene::DressUp(const TaskTemplate& tt, bool isTask)
{
    Open(ccMakeUpMovePoint());
    OfferWear(tt, isTask);
}

// Differs from DressUp only in the zoom and in the panel's wait for it.
void StoreScene::MakeUp(const TaskTemplate& tt, bool isTask)
{
    PlayerBig();
    Open(ccMakeUpMovePoint(), kAfterZoomSeconds);
    OfferWear(tt, isTask);
}

void StoreScene::OfferWear(const TaskTemplate& tt, bool isTask)
{
    HideOrShowMainInfo(false);
    BuildIcons(MakeUpIconList, ccMakeupButton(), tt.DressUpList, isTask);
    ccChooiceMakeupClose().SetActive(isTask);
    ccChooiceMakeupConfirm().SetActive(false);
}

void StoreScene::OnClickChooiceMakeupConfirm()
{
    if (!IsOpen(ccMakeUpMovePoint()) || !ChooseMakeUpIcon)
        return;
    const DressUpTemplate& item = *ChooseMakeUpIcon->_DressUpTemplate;
    // A locked item leads to its unlock panel. The choice panel is not closed, so the player can
    // confirm again afterwards.
    if (ChooseMakeUpIcon->IsLock)
    {
        UIDressUpUnlock::Create(item).UIAppear();
        return;
    }
    GameManager::PlaySoundEffect(kChimeSound);
    Close(ccMakeUpMovePoint());
    Hub().CreatCharacterEffect(item.EffectEndPath, item.EffectEndPos, true);
    if (item.DressUpType == EnumDressUpType::Mouth)
        mCharacter_Player->CloseEye();
    else if (item.DressUpType == EnumDressUpType::Eye)
        mCharacter_Player->SigleEye();
    // Copied now, so that the delayed call does not have to reach the icon 1.5 s later.
    const bool isRedo = ChooseMakeUpIcon->IsTask;
    Hub().DelayDoAction(kAdmireSeconds, {this, [this, &item, isRedo] { KeepWear(item.key, isRedo); }});
}

// The wear is saved in both cases. A redo then returns to the side bar without RecordChoice,
// because its task is already recorded and recording takes gold.
void StoreScene::KeepWear(const std::string& itemKey, bool isRedo)
{
    mCharacter_Player->SaveWear();
    PlayerNormal();
    if (isRedo)
    {
        DecorateDressUpCtrl::Instance()->UI_In();
        return;
    }
    const TaskTemplate& task = RecordChoice(itemKey);
    // Without a story the display comes back at once; otherwise it stays hidden and the story
    // takes over.
    if (task.TaskStory.empty())
        HideOrShowMainInfo(true);
    else
        Hub().DelayDoAction(kCarryOnSeconds, {this, [this, &task] { StartTaskStory(task); }});
}

void StoreScene::OnClickChooiceDecorateConfirm()
{
    if (!IsOpen(ccDecorateMovePoint()) || !ChooseDecorateIcon)
        return;
    const DecorateTemplate& item = *ChooseDecorateIcon->_DecorateTemplate;
    if (ChooseDecorateIcon->IsLock)
    {
        UIDecorateUnlock::Create(item).UIAppear();
        return;
    }
    GameManager::PlaySoundEffect(kChimeSound);
    Close(ccDecorateMovePoint());
    // The item goes into the room first, so that SaveDecorate finds it there.
    mRoom_Player->DecorateRoom(item, true, true);
    mRoom_Player->SaveDecorate();
    if (ChooseDecorateIcon->IsTask)
        DecorateDressUpCtrl::Instance()->UI_In();
    else
        EndDecorateTask(RecordChoice(item.key));
}

void StoreScene::EndDecorateTask(const TaskTemplate& task)
{
    // Done ahead of the branch on the story, so the point is cleared with or without one.
    if (task.DecorateType == EnumDecorateType::Light || task.DecorateType == EnumDecorateType::Trash02)
        PlayerData::Instance().ClearRoomSpecialPoint(EnumName(task.DecorateType));

    if (!task.TaskStory.empty())
    {
        Hub().DelayDoAction(kCarryOnSeconds, {this, [this, &task] { StartTaskStory(task); }});
        return;
    }
    // Undoes ClearStage in two steps: the heroine returns after 0.5 s and the display after 1 s.
    Hub().DelayDoAction(kCarryOnSeconds, {this, [this] { mCharacter_Player->ShowCharacter(false); }});
    Hub().DelayDoAction(kDisplayBackSeconds, {this, [this] { HideOrShowMainInfo(true); }});
}

const TaskTemplate& StoreScene::RecordChoice(const std::string& itemKey)
{
    // Recorded before UpdateInfo, so that the side bar is brought up to date with the new choice
    // included.
    SaveTaskId(itemKey);
    DecorateDressUpCtrl::Instance()->UpdateInfo();
    // Looks the row up by CurrentTaskId, because IsInTask holds its key only until the task is
    // recorded.
    return RequireRow<TaskTemplate>(CurrentTaskId);
}

void StoreScene::OnClickChooiceMakeupClose()
{
    Close(ccMakeUpMovePoint());
    PlayerNormal();
    // Puts the current wear back in place of the previewed item; nothing is saved or recorded.
    mCharacter_Player->SetCurrentWear();
    DecorateDressUpCtrl::Instance()->UI_In();
}

void StoreScene::OnClickChooiceDecorateClose()
{
    Close(ccDecorateMovePoint());
    // Puts the room back as it was before the preview, again without saving.
    mRoom_Player->SetCurrentRoom();
    DecorateDressUpCtrl::Instance()->UI_In();
}

void StoreScene::RefreshDecorateIcon()
{
    for (const Handle<DecorateIcon>& icon : DecorateIconList)
        icon->UpdateLockInfo();
}

void StoreScene::RefreshMakeUpIcon()
{
    for (const Handle<MakeUpIcon>& icon : MakeUpIconList)
        icon->UpdateLockInfo();
}

} // namespace larkspur
