// Special levels: a character whose mood follows the goals, the hits that it takes, and the boom.
#include "board/GameScene.h"

#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/RewardedAd.h"
#include "core/effects/AutoDestory.h"
#include "data/tables/LevelTemplate.h"
#include "engine/time/Time.h"
#include "level_panels/UIGetBoom.h"

namespace larkspur
{
namespace
{

constexpr Vec3 kCharacterFeet{0, -130, 0}; // from the point that is struck
constexpr std::string_view kHitTrigger = "hit";
constexpr std::string_view kBoomTrigger = "boom";
constexpr std::string_view kTalkCall = "RepeatShowText";
constexpr float kHitEffectLife = 5;
constexpr float kHitSeconds = 1;

constexpr std::string_view kFinalHitSound = "2013";
constexpr std::string_view kTimeScaleTween = "SetTimeScale";
constexpr float kSlowRate = 0.3f;
constexpr float kSlowHoldSeconds = 0.5f;
constexpr float kSlowRecoverySeconds = 1.5f;

constexpr float kBoomFlightSeconds = 0.2f;
constexpr float kBoomShakeDelay = 0.3f;
constexpr float kBoomShakeSeconds = 0.5f;
constexpr float kBoomSeconds = 2;

// From "percent,trigger,text key,seconds".
GameScene::IdleInfo ParseMood(std::string_view entry)
{
    // The percentage becomes a fraction, so that it compares with GetCurrentPercent: "50" is
    // stored as 0.5.
    const std::vector<std::string> fields = Split(entry, ",");
    return {ParseNumber<float>(fields.at(0)).value() / 100, fields.at(1), fields.at(2),
            ParseNumber<float>(fields.at(3)).value()};
}

// A level may have no sound here, and then nothing plays.
void PlaySoundRow(const SoundTemplate* sound)
{
    if (sound)
        GameManager::PlaySoundEffect(sound->key);
}

} // namespace

// The moods are read before ShowText(0), which looks for the first of them. On an ordinary level
// the function returns early, so there are neither moods nor a character.
void GameScene::SetSpecialLvUI()
{
    ccSpecialLvPoint().SetActive(Level().IsSpecialLevel);
    if (!Level().IsSpecialLevel)
        return;

    Hub().DelayDoAction(Level().UIBoomAppearTime, {this, &GameScene::OfferBoom});
    for (const std::string& entry : Split(Level().SpecialLvHitEffectInfo, "|"))
        IdleInfoList.push_back(ParseMood(entry));
    SetSpineNpc(Level().SpinePath);
    ShowText(0);
}

void GameScene::SetSpineNpc(std::string_view spinePath)
{
    Obj_Spine = KavoUtils::Instantiate(spinePath, ccSpecialEffectMovePoint());
    Obj_Spine->SetLocalPosition(kCharacterFeet);
}

// The first mood whose limit is not below the given progress wins, so the entries must come in
// rising order. With limits 0, 0.5 and 1, progress 0.5 gives the second mood and 0.6 the third.
// Beyond the last limit, or without moods, the result is null and callers leave things as they
// are.
const GameScene::IdleInfo* GameScene::GetIdleInfo(float percent) const
{
    for (const IdleInfo& mood : IdleInfoList)
        if (percent <= mood.Progress)
            return &mood;
    return nullptr;
}

void GameScene::ShowMood()
{
    if (const IdleInfo* mood = GetIdleInfo(GetCurrentPercent()))
        Obj_Spine->Get<Animator>().SetTrigger(mood->TriggerName);
}

// The percentage settles whether the talk repeats and at what interval. The words are chosen at
// each repeat, from the progress at that moment. The earlier calls are cancelled first, or two
// rhythms would run side by side.
void GameScene::ShowText(float percent)
{
    CancelCalls(kTalkCall);
    if (const IdleInfo* mood = GetIdleInfo(percent))
        CallRepeating(kTalkCall, 0, mood->TextAppearDelay, [this] { RepeatShowText(); });
}

// The bubble is made at the first need and then used again.
void GameScene::RepeatShowText()
{
    const IdleInfo* mood = GetIdleInfo(GetCurrentPercent());
    if (!mood)
        return;
    if (!Obj_Talk)
        Obj_Talk = KavoUtils::Instantiate("UI/Prefabs/ToolTilesIdea", ccSpecialEffectMovePoint());
    Obj_Talk->FindChild("bubble/Text")->Get<Text>().SetText(WithLineBreaks(StoredText(mood->TextKey)));
    // Its animation starts afresh with each activation.
    Obj_Talk->SetActive(false);
    Obj_Talk->SetActive(true);
}

void GameScene::HideText()
{
    CancelCalls(kTalkCall);
    if (Obj_Talk)
        Obj_Talk->SetActive(false);
}

// CreditTriple has already raised the count when this runs, so the mood that follows a second
// later reflects the new progress. The final hit swaps the level's hit sound for its own and adds
// the lines and slow motion.
void GameScene::ShowNormalHitEffect(bool isFinalHit)
{
    Obj_Spine->Get<Animator>().SetTrigger(kHitTrigger);
    SpawnEffect(Level().NormalHItPath, ccSpecialEffectMovePoint(), Vec3(0), kHitEffectLife);
    if (isFinalHit)
    {
        ccline().SetActive(true);
        SlowTime(kSlowRate, kSlowRecoverySeconds);
        GameManager::PlaySoundEffect(kFinalHitSound);
    }
    else
        PlaySoundRow(Level().NormalHItSound);

    const auto recover = [this] {
        ShowMood();
        ShowText(GetCurrentPercent());
    };
    Hub().DelayDoAction(kHitSeconds, {this, recover});
}

void GameScene::SlowTime(float rate, float duration)
{
    Time::SetScale(rate);
    SetTimeScale(1, duration, kSlowHoldSeconds);
}

// The tween has no target, so that full speed comes back even when the scene ends meanwhile.
void GameScene::SetTimeScale(float timeScale, float duration, float delay)
{
    // A second final hit may come while time is still recovering. The old tween goes first, so
    // that two do not set the scale at once.
    KillTimeScale();
    // The board is looked up when the tween ends, not captured, because the scene may be gone by
    // then.
    const auto hideLines = [] {
        if (const Handle<GameScene> board = Instance())
            board->ccline().SetActive(false);
    };
    // The tween runs on unscaled time; otherwise the slow rate that it is lifting would stretch it
    // too.
    tween::Float(nullptr, &Time::Scale, &Time::SetScale, timeScale, duration)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetId(kTimeScaleTween)
        .OnComplete({kUnowned, hideLines});
}

// This sets no scale itself: time keeps the rate that it had until something else changes it.
void GameScene::KillTimeScale()
{
    tween::KillId(kTimeScaleTween);
}

// IsUseBoom says that the boom has struck, while UseBoom is true just while one is under way.
// After a strike there is no further offer.
void GameScene::OfferBoom()
{
    if (!IsGameOver && !IsUseBoom)
        UIGetBoom::Create().UIAppear();
}

void GameScene::SetBoomPending(bool pending)
{
    ccButtonBoom_Button().SetEnabled(!pending);
    ccGameMaskPoint().SetActive(pending);
}

// The button and board are locked before the advertisement starts. A refusal unlocks them; a
// reward goes on to UIBoom with the lock in place.
void GameScene::OnClickBoom()
{
    SetBoomPending(true);
    WatchRewardedAd({.place = EnumAdPosition::ToolTilesSpineBoom,
                     .rewarded = {this, &GameScene::UIBoom},
                     .refused = {this, [this] { SetBoomPending(false); }}});
}

void GameScene::UIBoom()
{
    SetBoomPending(true);
    UseBoom = true;
    TileEffectFly("Effect/toolboom");
    Hub().DelayDoAction(kBoomFlightSeconds, {this, &GameScene::ShowBoomHitEffect});
}

void GameScene::ShowBoomHitEffect()
{
    ccButtonBoom_Button().SetEnabled(true);
    IsUseBoom = true;
    PlaySoundRow(Level().SpecialLvHitSound);
    SpawnEffect(Level().SpecialLvHitPath, ccSpecialEffectMovePoint(), Vec3(0), kHitEffectLife);

    const auto shake = [this] {
        tween::ShakePosition(ccUIMain(), kBoomShakeSeconds);
        for (const Handle<GameObject>& object : ShakeObjList)
            tween::ShakePosition(*object, kBoomShakeSeconds);
        Obj_Spine->Get<Animator>().SetTrigger(kBoomTrigger);
    };
    const auto recover = [this] {
        ShowMood();
        ccGameMaskPoint().SetActive(false);
        UseBoom = false;
    };
    Hub().DelayDoAction(kBoomShakeDelay, {this, shake});
    // The boom also clears a triple, free of charge. This belongs before the recovery, while
    // UseBoom still keeps that triple from launching a meteor of its own.
    BoomUseTips();
    Hub().DelayDoAction(kBoomSeconds, {this, recover});
}

} // namespace larkspur
