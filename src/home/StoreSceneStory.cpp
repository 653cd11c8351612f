// The steps that present a story. Each moves the queue on, at once or after a wait, or shows something that will.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/Transitions.h"
#include "core/sound/SampleSound2D.h"
#include "data/PlayerData.h"
#include "data/tables/TalkActionTemplate.h"
#include "engine/scene/Fields.h"
#include "home_content/Bubble.h"
#include "home_content/BubbleTelephone.h"
#include "home_content/Character.h"
#include "home_content/RoomController.h"
#include "home_content/Talk.h"
#include "home_content/TalkActionSystem.h"
#include "home_content/TelephoneAppear.h"
#include "home_content/UINpcHelp.h"

namespace larkspur
{

namespace
{

constexpr float kEffectSeconds = 4;
constexpr float kSparksAfterSeconds = 0.35f;
constexpr float kTextAnimationSeconds = 1.5f;
constexpr float kMusicFadeSeconds = 1;

// From the start of a transition.
constexpr float kNextStorySeconds = 0.8f;
constexpr float kTransitionSeconds = 2.2f;

// The prefab must carry a Presenter component, as the reference returned is to that component and
// not to the object.
template <class Presenter>
Presenter& Build(const std::string& name, GameObject& parent)
{
    return KavoUtils::Instantiate("UI/Prefabs/" + name, parent).Get<Presenter>();
}

// The bubble is built the first time its side speaks and kept in the caller's handle, so later
// lines reuse it.
void Speak(Handle<Bubble>& bubble, GameObject& point, const TalkActionTemplate& row)
{
    if (!bubble)
        bubble = Build<Bubble>(row.TalkPrefabPath, point);
    // Switched off first, so that ShowBubble, called with its animation, switches it on afresh.
    bubble->Object().SetActive(false);
    bubble->ShowBubble(row, true);
}

float GetAnimatorLength(std::string_view animationName, const GameObject& object)
{
    return object.Get<Animator>().ClipLength(animationName);
}

} // namespace

// Needs a step at the head of the queue, because the result is dereferenced unchecked. StoryEnd,
// which can run with none left, tests for one before calling this.
const TalkActionTemplate& StoreScene::CurrentStep()
{
    return *TalkActionSystem::Instance().GetCurrentAction()->TalkTemplate;
}

void StoreScene::AdvanceStory()
{
    TalkActionSystem::Instance().NextAction();
}

// The backdrop is read from the current step before AdvanceStory, which moves the queue on to
// another row.
void StoreScene::StoryStart()
{
    ccBgIcon().SetActive(true);
    ccBgIcon_Image().SetSprite(LoadSprite(CurrentStep().BGPath));
    mCharacter_Player->HideCharacter(true);
    HideOrShowMainInfo(false);
    AdvanceStory();
}

// Does not advance the queue itself. For a bubble, a tap or an answer does so through
// Bubble::HandBack.
void StoreScene::TalkAppear()
{
    const TalkActionTemplate& row = CurrentStep();
    if (row.TalkPrefabPath == "Bubble_L")
        Speak(Bubble_L, ccTalkPointLTransform(), row);
    else if (row.TalkPrefabPath == "Bubble_R")
        Speak(Bubble_R, ccTalkPointRTransform(), row);
    else if (row.TalkPrefabPath == "BubbleWithHead")
        Speak(Bubble_Head, ccTalkPointWithHeadTransform(), row);

    // The prefab path picks the bubble and the talk type picks the telephone, in two independent
    // tests. A call builds a new TelephoneAppear, while messages share one kept panel.
    if (row.TalkType == talk::kCall)
    {
        Build<TelephoneAppear>("TelephoneAppear", ccUITopLayerTransform()).UIAppear(row);
    }
    else if (row.TalkType == talk::kMessage || row.TalkType == talk::kLastMessage)
    {
        if (!Bubble_Telephone)
            Bubble_Telephone = Build<BubbleTelephone>("BubbleTelephone", ccUITopLayerTransform());
        Bubble_Telephone->Object().SetActive(true);
        Bubble_Telephone->ShowBubbleInfo(row);
    }
}

void StoreScene::TalkDisappear()
{
    // A side that has not spoken yet has no bubble, hence the test of the handle.
    for (const Handle<Bubble>& bubble : {Bubble_L, Bubble_R, Bubble_Head})
        if (bubble && bubble->IsTalkShow)
            bubble->HideBubble();
    AdvanceStory();
}

void StoreScene::NpcHeadIn()
{
    UINpcHelp::Create().UIAppear();
}

void StoreScene::PlayEffect()
{
    const TalkActionTemplate& row = CurrentStep();
    SpawnEffect(row.EffectPath, ccUITopLayerTransform(), ParseField<Vec3>(row.EffectPos), kEffectSeconds);
    // The queue waits for the row's own delay, not for the effect to finish: with a delay of 1
    // second the effect stays for 3 more, over the steps that follow.
    Hub().DelayDoAction(row.EffectDelay, {this, &StoreScene::AdvanceStory});
}

void StoreScene::CGIn()
{
    const TalkActionTemplate& row = CurrentStep();
    // A name seen for the first time gets an empty entry, which is then filled. The picture is
    // later hidden rather than destroyed, so the same name finds it again.
    Handle<GameObject>& picture = CGDic[row.CGPrefabName];
    if (!picture)
        picture = KavoUtils::Instantiate(row.CGPrefabName, ccCgPointTransform());
    picture->SetActive(true);
    picture->Get<Animator>().SetTrigger(row.AnimationName);

    // The handle is captured by value and tested again, as the picture may be gone by the time the
    // clip ends. The story moves on in either case.
    const auto putAway = [this, picture] {
        if (picture)
            picture->SetActive(false);
        AdvanceStory();
    };
    // The same name serves as trigger and as clip, so the two must match in the animator for the
    // wait to fit what is played.
    Hub().DelayDoAction(GetAnimatorLength(row.AnimationName, *picture), {this, putAway});
}

// Rows for anything but the light change nothing and just pass the queue on.
void StoreScene::PlayAnimation()
{
    const TalkActionTemplate& row = CurrentStep();
    if (row.DecorateType == EnumDecorateType::Light)
        BreakLight(row.CGPrefabName);
    AdvanceStory();
}

// The room shows the broken light at once, but the save does not have it yet. The record waits in
// _TSD until SavePendingChanges stores it as not repaired.
void StoreScene::BreakLight(const std::string& templatePath)
{
    mRoom_Player->ReplaceLight(templatePath);
    mRoom_Player->SetSparksAfter(kSparksAfterSeconds, true);
    _TSD = TempSaveDecorate{std::string(EnumName(EnumDecorateType::Light)), templatePath};
}

void StoreScene::ChangeBG()
{
    // The sprite is loaded now and carried along, so the delayed change does not depend on which
    // step is current when it runs.
    ChangeBehindTransition(
        [this, backdrop = LoadSprite(CurrentStep().BGPath)] { ccBgIcon_Image().SetSprite(backdrop); });
}

void StoreScene::TextAnimation()
{
    const TalkActionTemplate& row = CurrentStep();
    GameObject& title = KavoUtils::Instantiate(row.CGPrefabName, ccUIFrontTransform());
    title.Get<Animator>().SetTrigger(row.AnimationName);
    // Without a StoryText child or a text in the row, the title keeps what the prefab holds.
    if (Text* text = KavoUtils::FindComponent<Text>(title, "StoryText"); text && row.TalkInfo)
        text->SetText(WithLineBreaks(row.TalkInfo->text));

    // The flag is copied out of the row, so the callback needs nothing from the step once the wait
    // is over.
    const auto goOn = [this, showBackdrop = !row.IsBGHide] {
        ccBgIcon().SetActive(showBackdrop);
        AdvanceStory();
    };
    Hub().DelayDoAction(kTextAnimationSeconds, {this, goOn});
}

void StoreScene::HideShowPlayer()
{
    if (CurrentStep().IsPlayerShow)
        mCharacter_Player->ShowCharacter(false);
    else
        mCharacter_Player->HideCharacter(false);
    AdvanceStory();
}

// The saved story must already name the new one, because QueueOpening reads its key from there.
// The queue is filled at once, but its first step starts 0.8 seconds into the transition.
void StoreScene::NextStory()
{
    HideOrShowMainInfo(false);
    StartTransition();
    QueueOpening();
    const auto begin = [this] {
        mCharacter_Player->InitCharacter(false);
        TalkActionSystem::Instance().PopAction();
    };
    Hub().DelayDoAction(kNextStorySeconds, {this, begin});
}

// The saved text is a story key, a comma and the pass. "12,0" is due and "12,1" is not; the comma
// in the test keeps an ending such as "10" from matching.
bool StoreScene::IsOpeningDue() const
{
    return PlayerData::Instance().GetStory().ends_with(",0");
}

// An opening plays without music.
void StoreScene::QueueOpening()
{
    SampleSound2D::StopBackground();
    // The part before the comma is the story's key: "12,0" gives "12".
    TalkActionSystem::Instance().InitTalkActionList(Split(PlayerData::Instance().GetStory(), ",").front());
}

void StoreScene::PlayHomeMusic()
{
    SampleSound2D::PlayBackground("1001", kMusicFadeSeconds, kMusicFadeSeconds);
}

void StoreScene::StartTransition()
{
    KavoUtils::Instantiate("UI/Prefabs/TurnBgCam", ccUITopLayerTransform());
}

// Both delays count from the start of the transition: the change is made at kClosedAfterSeconds
// and the queue moves on at 2.2 seconds. The change must therefore not advance the story itself,
// or a step would be skipped.
void StoreScene::ChangeBehindTransition(std::function<void()> change)
{
    StartTransition();
    Hub().DelayDoAction(TurnBgCamEffect::kClosedAfterSeconds, {this, std::move(change)});
    Hub().DelayDoAction(kTransitionSeconds, {this, &StoreScene::AdvanceStory});
}

} // namespace larkspur
