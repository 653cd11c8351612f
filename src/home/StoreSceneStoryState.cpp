// The steps of a story that change the save, and its end.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "data/tables/StoryTemplate.h"
#include "data/tables/TalkActionTemplate.h"
#include "data/tables/TaskTemplate.h"
#include "home_content/Character.h"
#include "home_content/DecorateDressUpCtrl.h"
#include "home_content/RoomController.h"
#include "home_content/TalkActionSystem.h"
#include "home_content/UITaskBoard.h"
#include "shop/UIRate.h"

namespace larkspur
{

namespace
{

// A story's saved pass.
constexpr int kOpeningDue = 0;
constexpr int kOpeningPlayed = 1;

// Saved with a light that a story has broken.
constexpr int kNotRepaired = 0;

} // namespace

// The order matters: the pending changes, the finished task and the rating all use the state of
// the story that ends, and JumpToStory then clears the task and replaces the saved story.
void StoreScene::StoryEnd()
{
    ReturnToRoom();
    const bool firstTaskWasDue = Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask);
    // Marking the opening as played keeps it from being due again. It also brings back the music
    // that QueueOpening stopped and the guide that ShowPendingGuide held back.
    if (IsOpeningDue())
    {
        PlayerData& player = PlayerData::Instance();
        player.SetStory(player.GetStoryTemplate()->key, kOpeningPlayed);
        PlayHomeMusic();
        if (firstTaskWasDue)
            ShowTaskGuide();
    }
    SavePendingChanges();
    SaveTaskId("");
    AskForRating();

    // The queue may be empty here, and CurrentStep does not check for that.
    if (TalkActionSystem::Instance().GetCurrentAction() && !CurrentStep().JumpNextStory.empty())
        JumpToStory(CurrentStep().JumpNextStory);

    // The play guide has to wait until the first task's guide is done.
    if (!Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask) && Hub().CheckHasGuide(EnumGuidePoint::Guide_PlayGame))
        ShowPlayGuide();
}

// Reverses what StoryStart, ClearStage and the finished-room sequence put on or took off the
// screen. It can be called whichever of them ran.
void StoreScene::ReturnToRoom()
{
    HideOrShowMainInfo(true);
    ccBgIcon().SetActive(false);
    ccRoomFinish_txt().SetActive(false);
    mCharacter_Player->ShowCharacter(false);
}

// Each mark is read and cleared in one go by std::exchange, so a second call without new changes
// writes nothing.
void StoreScene::SavePendingChanges()
{
    PlayerData& player = PlayerData::Instance();
    if (const auto special = std::exchange(_TSD, std::nullopt))
        player.SaveRoomSpecialPoint(special->roomDecorateType, special->prefabPath, kNotRepaired);
    if (std::exchange(NeedSavePlayer, false))
    {
        mCharacter_Player->SaveWear();
        player.SetCurrentNpcKey(mCharacter_Player->NPCKey);
    }
    if (std::exchange(NeedSaveRoom, false))
        mRoom_Player->SaveDecorate();
}

// Relies on CurrentTaskId, so it must run before a jump clears it. The panel needs a known task
// that asks for it, a setting that allows it and a player who has not rated yet.
void StoreScene::AskForRating()
{
    const TaskTemplate* task = TaskTemplate::Tem(CurrentTaskId);
    if (!task || !task->ShowRate || !Hub().difference->ShowRate || PlayerData::Instance().IsRate())
        return;
    UIRate& panel = UIRate::Create();
    panel.TaskId = CurrentTaskId;
    panel.UIAppear();
}

// With CurrentTaskId empty, SaveTaskId returns early, so the old task is not recorded under the
// new story.
void StoreScene::JumpToStory(const std::string& storyKey)
{
    Hub().CurrentShowTaskId.clear();
    CurrentTaskId.clear();
    // Must come before NextStory, which reads the key back from the save to fill the queue.
    PlayerData::Instance().SetStory(storyKey, kOpeningDue);
    NextStory();
    // A board without rows builds those of the new story when it next opens.
    if (const auto board = UITaskBoard::Instance())
        board->AllTaskItemDic.clear();
}

void StoreScene::InDecorate()
{
    const TalkActionTemplate& row = CurrentStep();
    // Captures the room's pointer, as this may run only once the transition has closed. The room
    // is saved directly here, without going through NeedSaveRoom.
    const auto enterRoom = [this, room = row.Room] {
        ccBgIcon().SetActive(false);
        mRoom_Player->RoomKey = room->key;
        mRoom_Player->SetAppointRoom(*room);
        mRoom_Player->SaveDecorate();
        DecorateDressUpCtrl::Instance()->UpdateInfo();
    };
    if (row.IsShowBg)
    {
        // The transition advances the queue by itself, hence the return: falling through would
        // advance it twice.
        ChangeBehindTransition(enterRoom);
        return;
    }
    enterRoom();
    AdvanceStory();
}

// The new key and the emptied clothes list must be in place before SetCurrentNpcWear, which takes
// no arguments and works from what is already set. SaveWear comes last, to store the finished
// outfit.
void StoreScene::SavePlayerWear()
{
    Character& character = *mCharacter_Player;
    character.NPCKey = CurrentStep().Player->key;
    character.FinalWearClothesList.clear();
    PlayerData::Instance().SetCurrentNpcKey(character.NPCKey);
    character.SetCurrentNpcWear();
    character.SaveWear();
    AdvanceStory();
}

void StoreScene::DeletePlayerWear()
{
    PlayerData::Instance().DeleteAppointNpc(CurrentStep().Player->key);
    AdvanceStory();
}

void StoreScene::SaveRoomKey()
{
    PlayerData::Instance().SetCurrentRoomKey(CurrentStep().Room->key);
    AdvanceStory();
}

} // namespace larkspur
