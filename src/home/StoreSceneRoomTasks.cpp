// The tasks that clean, repair and show off the room.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/effects/AutoDestory.h"
#include "data/PlayerData.h"
#include "data/tables/TaskTemplate.h"
#include "engine/scene/Fields.h"
#include "home_content/Character.h"
#include "home_content/RoomController.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kSweepSound = "1018";
// The effect lives longer than the 1.5 seconds the sequence waits, so it is still on screen when
// the task ends or its story begins.
constexpr float kSweepEffectSeconds = 6;
constexpr float kSweepSeconds = 1.5f;

constexpr float kLongestFloatGap = 0.3f;
constexpr float kBareRoomSeconds = 2;
constexpr float kShineSeconds = 1.5f;

constexpr float kLightOutAfterSeconds = 0.5f;
constexpr float kRepairSeconds = 2;

constexpr std::string_view kFanfareSound = "2001";
constexpr float kBeforeSeconds = 0.5f;
constexpr float kAfterSeconds = 3;
constexpr float kFireworksSeconds = 10;

} // namespace

// ReturnToRoom undoes both steps when the task, or the story it leads to, is over.
void StoreScene::ClearStage()
{
    mCharacter_Player->HideCharacter(false);
    HideOrShowMainInfo(false);
}

// The row travels by address and is read again after each wait, so it must outlive the whole
// sequence.
void StoreScene::CleanRoom(const TaskTemplate& tt)
{
    ClearStage();
    StartSequence(CleanR(&tt));
}

// A row without an effect name has its mess float off image by image; one with a name has it
// vanish behind that effect. Either way the task ends after the chosen sequence has run to its
// end.
Sequence StoreScene::CleanR(const TaskTemplate* tt)
{
    Sequence cleaning = tt->EffectName.empty() ? CleanPieceByPiece(tt) : CleanBehindEffect(tt);
    co_await cleaning;
    EndTask(*tt);
}

Sequence StoreScene::CleanBehindEffect(const TaskTemplate* tt)
{
    for (const DecorateTemplate* mess : tt->DecorateList)
    {
        Hide(mRoom_Player->ImagesOf(mess->DecorateType));
        mRoom_Player->RemoveDecorate(*mess, false);
        // This marks the room as changed and writes nothing yet. SavePendingChanges does the
        // saving, from EndTask or, when the task has a story, from StoryEnd.
        NeedSaveRoom = true;
    }
    SpawnEffect(tt->EffectName, ccUITopLayerTransform(), ParseField<Vec3>(tt->EffectPos), kSweepEffectSeconds);
    GameManager::PlaySoundEffect(kSweepSound);
    co_await Seconds(kSweepSeconds);
}

Sequence StoreScene::CleanPieceByPiece(const TaskTemplate* tt)
{
    for (const DecorateTemplate* mess : tt->DecorateList)
    {
        const ImageList images = mRoom_Player->ImagesOf(mess->DecorateType);
        for (const Handle<Image>& image : images)
        {
            RoomController::FloatAway(*image);
            // A random gap after each image staggers the starts: ten images need at most 3 seconds
            // to set off. The floating itself is not awaited.
            co_await Seconds(Random::Range(0.0f, kLongestFloatGap));
        }
        mRoom_Player->RemoveDecorate(*mess, true);
    }
    co_await Seconds(kBareRoomSeconds);

    AutoDestory::After(KavoUtils::Instantiate("Effect/floor", ccUITopLayerTransform()), kShineSeconds);
    GameManager::PlaySoundEffect(kChimeSound);
    co_await Seconds(kShineSeconds);
}

void StoreScene::CleanWall(const TaskTemplate& tt)
{
    ClearStage();
    EsfRoomEffectRemove(tt);
}

// The change is handed over as a callback that PlayTimedEffect runs at the row's third time. It
// holds the row by reference, so the row must still exist then.
void StoreScene::EsfRoomEffectRemove(const TaskTemplate& tt)
{
    PlayTimedEffect(tt, ccUITopLayerTransform(), [this, &tt] {
        for (const DecorateTemplate* mess : tt.DecorateList)
            mRoom_Player->RemoveShowDecorate(*mess);
        NeedSaveRoom = true;
    });
}

void StoreScene::FixRoom(const TaskTemplate& tt)
{
    ClearStage();
    const auto putOutLight = [this, &tt] {
        if (tt.DecorateType == EnumDecorateType::Light && mRoom_Player->Obj_LightAnimator)
            mRoom_Player->Obj_LightAnimator->Get<Animator>().Play("Light_out");
    };
    // A task with a story records no repaired point here, since EndTask goes on to the story
    // instead.
    const auto end = [this, &tt] {
        if (tt.TaskStory.empty())
            PlayerData::Instance().SaveRoomSpecialPoint(EnumName(tt.DecorateType));
        EndTask(tt);
    };
    // Both delays count from now: the light goes out at 0.5 seconds and the task ends at 2, which
    // leaves 1.5 seconds in between.
    Hub().DelayDoAction(kLightOutAfterSeconds, {this, putOutLight});
    Hub().DelayDoAction(kRepairSeconds, {this, end});
}

void StoreScene::DecorateFinish(const TaskTemplate& tt)
{
    ClearStage();
    StartSequence(WaitDoDecorateFinish(&tt));
}

// Shows the original room for half a second, waits for the rebuilding to finish, then holds the
// result for three seconds under the other label.
Sequence StoreScene::WaitDoDecorateFinish(const TaskTemplate* tt)
{
    // Nothing in this sequence hides the text again; ReturnToRoom does.
    ccRoomFinish_txt().SetActive(true);
    ccBefore3006().SetActive(true);
    ccAfter3007().SetActive(false);
    GameManager::PlaySoundEffect(kShowSound);
    mRoom_Player->SetOriginRoom();
    co_await Seconds(kBeforeSeconds);

    Sequence rebuild = mRoom_Player->SetCurrentRoomWithAnim();
    co_await rebuild;

    // The fireworks get ten seconds against a wait of three, so they go on after EndTask.
    AutoDestory::After(KavoUtils::Instantiate("Effect/finish", ccUITopLayerTransform()), kFireworksSeconds);
    GameManager::PlaySoundEffect(kFanfareSound);
    ccBefore3006().SetActive(false);
    ccAfter3007().SetActive(true);
    co_await Seconds(kAfterSeconds);

    EndTask(*tt);
}

} // namespace larkspur
