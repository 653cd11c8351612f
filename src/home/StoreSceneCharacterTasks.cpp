// The tasks that wash, change and show off the heroine.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "data/tables/TaskTemplate.h"
#include "engine/tween/Tween.h"
#include "home_content/Character.h"

namespace larkspur
{

namespace
{

constexpr float kZoomSeconds = 0.5f;
constexpr float kFaceScale = 2;
// The layers' local y while they are at double size; PlayerNormal takes them back to 0.
constexpr float kFaceY = -700;

// The show of a finished look, in step with the clip "characterfinsh_in".
constexpr float kOldLookSeconds = 0.8f;
// Counted from the change of look. With the other waits, the text goes 2.6 s after the start, the
// backdrop at 3.0 s, and the task ends at 3.8 s.
constexpr float kNewLookSeconds = 1.8f;
constexpr float kBackdropFadeSeconds = 0.4f;
constexpr float kRestSeconds = 0.8f;

} // namespace

void StoreScene::ChangePlayer(const TaskTemplate& tt)
{
    HideOrShowMainInfo(false);
    EsfEffect(tt, true);
}

void StoreScene::WashFace(const TaskTemplate& tt)
{
    HideOrShowMainInfo(false);
    PlayerBig();
    EsfEffect(tt, false);
}

void StoreScene::CleanBody(const TaskTemplate& tt)
{
    HideOrShowMainInfo(false);
    EsfEffectRemove(tt);
}

void StoreScene::CleanFace(const TaskTemplate& tt)
{
    PlayerBig();
    CleanBody(tt);
}

// With `changePlayer` false, the row's items are put on over what she wears. With it true, the
// row's Player replaces the whole figure, or nothing changes if the row has none.
void StoreScene::EsfEffect(const TaskTemplate& tt, bool changePlayer)
{
    PlayTimedEffect(tt, *CharacterEffectPoint(true), [this, &tt, changePlayer] {
        Character& character = *mCharacter_Player;
        if (!changePlayer)
        {
            for (const DressUpTemplate* item : tt.DressUpList)
                character.WearDressUpFunc(*item);
        }
        else if (tt.Player)
        {
            character.NPCKey = tt.Player->key;
            // Emptied before AppointWear, so that nothing of the former outfit stays in the list.
            character.FinalWearClothesList.clear();
            character.AppointWear(*tt.Player);
        }
        // The change shows at once but is not saved here; the flag leaves that to the end of the
        // task.
        NeedSavePlayer = true;
    });
}

// The counterpart of EsfEffect: the row's DressUpList names the items to take off.
void StoreScene::EsfEffectRemove(const TaskTemplate& tt)
{
    PlayTimedEffect(tt, *CharacterEffectPoint(true), [this, &tt] {
        for (const DressUpTemplate* item : tt.DressUpList)
            mCharacter_Player->RemoveWear(*item);
        NeedSavePlayer = true;
    });
}

void StoreScene::PlayerBig()
{
    Zoom(kFaceScale, kFaceY);
}

void StoreScene::PlayerNormal()
{
    Zoom(1, 0);
}

void StoreScene::Zoom(float scale, float y)
{
    // Background and heroine get the same scale and shift over the same time, so she keeps her
    // place in front of it.
    for (GameObject* layer : {&ccBGPoint(), &ccCharacterBornPointTransform()})
    {
        tween::Scale(*layer, scale, kZoomSeconds);
        tween::MoveLocalY(*layer, y, kZoomSeconds);
    }
}

void StoreScene::DressFinish(const TaskTemplate& tt)
{
    ccCharacterPointBgMask().SetActive(true);
    StartSequence(WaitDoDressFinish(&tt));
}

Sequence StoreScene::WaitDoDressFinish(const TaskTemplate* tt)
{
    HideOrShowMainInfo(false);
    mCharacter_Player->SetCurrentNpcWear();
    ccFinish_txt().SetActive(true);
    ccCharacterPoint_Animator().Play("characterfinsh_in");
    GameManager::PlaySoundEffect(kShowSound);
    co_await Seconds(kOldLookSeconds);

    mCharacter_Player->SetCurrentWear();
    co_await Seconds(kNewLookSeconds);

    ccFinish_txt().SetActive(false);
    co_await Seconds(kBackdropFadeSeconds);

    ccCharacterPointBgMask().SetActive(false);
    co_await Seconds(kRestSeconds);

    // Comes last, because it may start the task's story, which should not run under the backdrop
    // and the text.
    EndTask(*tt);
}

} // namespace larkspur
