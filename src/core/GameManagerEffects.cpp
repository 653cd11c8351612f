/*
 * Plays the shared visual effects: the pop-in bounce, counter updates, short-lived effects and
 * showers of flying icons. Effects tied to a scene look up the current one at the moment of the
 * call and are dropped when it or its anchor is absent. A shower scatters its icons around the
 * parent, then uses the hub's delayed actions to send them to the target, where they destroy
 * themselves.
 */
#include "core/GameManager.h"

#include "core/KavoUtils.h"
#include "core/effects/AutoDestory.h"
#include "core/scenes/SceneBase.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace larkspur
{

namespace
{

struct BounceStep
{
    float width;
    float height;
    float seconds;
};

constexpr float kTinyScale = 0.01f;
// Each step gives the scale to reach and the time to get there. The object grows to full size,
// then is squashed and stretched in turn; the four steps take 0.55 s, and settling adds 0.1 s.
constexpr BounceStep kBounce[] = {{1, 1, 0.3f}, {1.1f, 0.8f, 0.05f}, {0.8f, 1.1f, 0.1f}, {1.07f, 0.85f, 0.1f}};
constexpr float kSettleSeconds = 0.1f;

constexpr float kCostCountSeconds = 1;
constexpr float kClickEffectSeconds = 1;
constexpr float kCharacterEffectSeconds = 5;
constexpr float kRoomEffectSeconds = 3;

constexpr int kShowerCoins = 20;
constexpr int kShowerCrystals = 10;
constexpr float kShowerSpread = 150;
constexpr float kCoinRestSeconds = 0.1f;

// Null away from home, which is how the counter methods below come to do nothing there.
SceneBase* HomeScene()
{
    return SceneBase::IsAtHome() ? SceneBase::Current() : nullptr;
}

void SpawnAt(GameObject* point, std::string_view path, std::string_view position, float seconds)
{
    if (point)
        SpawnEffect(path, point, Vec3(ParseField<Vec2>(position), 0), seconds);
}

Vec3 ShowerPoint()
{
    const float x = Random::Cosmetic::Range(-kShowerSpread, kShowerSpread);
    return {x, Random::Cosmetic::Range(-kShowerSpread, kShowerSpread), 0};
}

} // namespace

Sequence GameManager::WaitPopWindowEffect(Handle<GameObject> gameObject)
{
    // The handle isn't checked before this first use, so the object must be alive when the
    // sequence starts.
    gameObject->SetLocalScale(kTinyScale);
    for (const BounceStep& step : kBounce)
    {
        tween::Scale(*gameObject, Vec3(step.width, step.height, 1), step.seconds);
        co_await Seconds(step.seconds);
        // The object may have been destroyed during the wait, so the handle is tested before the
        // next step touches it.
        if (!gameObject)
            co_return;
    }
    // This last tween isn't waited for: the sequence ends while the object is still settling to
    // scale 1.
    tween::Scale(*gameObject, 1, kSettleSeconds);
}

void GameManager::UpgradeResItem(float time)
{
    if (SceneBase* home = HomeScene())
        home->UpdateRes(time);
}

void GameManager::UpdateResItem(bool isCrystal, float time)
{
    SceneBase* home = HomeScene();
    if (!home)
        return;
    if (isCrystal)
        home->UpdateRes_Crystal(time);
    else
        home->UpdateRes_Gold(time);
}

void GameManager::CostGoldForShow(int costNubmer)
{
    // Only the display changes. With 500 gold saved and a cost of 120 it counts to 380, so call
    // this before the cost is taken from the save; afterwards the cost would be subtracted twice.
    if (SceneBase* home = HomeScene())
        CountTo(home->ccMoneyNumber_Text(), PlayerData::Instance().GetGoldNumber() - costNubmer, kCostCountSeconds);
}

void GameManager::ClickEffect(Vec3 pos, GameObject& layer)
{
    SpawnEffect("Effect/click", layer, pos, kClickEffectSeconds);
}

void GameManager::CreatCharacterEffect(std::string_view path, std::string_view pos, bool isFront)
{
    if (SceneBase* scene = SceneBase::Current())
        SpawnAt(scene->CharacterEffectPoint(isFront), path, pos, kCharacterEffectSeconds);
}

void GameManager::CreatRoomEffect(std::string_view path, std::string_view pos, bool isFront)
{
    if (SceneBase* scene = SceneBase::Current())
        SpawnAt(scene->RoomEffectPoint(isFront), path, pos, kRoomEffectSeconds);
}

void GameManager::FlyGold(GameObject& parent, GameObject& desTrans, int /*goldNum*/, int /*rate*/)
{
    for (int i = 0; i < kShowerCoins; ++i)
    {
        GameObject& coin = KavoUtils::Instantiate("UI/Prefabs/AdsMoneyItem", parent, Vec3(0));
        const float seconds = Random::Cosmetic::Range(0.3f, 0.4f);
        tween::MoveLocal(coin, ShowerPoint(), seconds).SetEase(Ease::InOutExpo);
        ShowerIcon(coin, kCoinRestSeconds, desTrans);
    }
}

void GameManager::FlyCrystal(GameObject& parent, GameObject& desTrans, int /*goldNum*/, int /*rate*/)
{
    for (int i = 0; i < kShowerCrystals; ++i)
    {
        // Crystals start almost invisible and grow while they scatter, whereas coins appear at
        // their template's full scale.
        GameObject& crystal = KavoUtils::Instantiate("UI/Prefabs/AdsDrillItem", parent, Vec3(0), 0, Vec3(kTinyScale));
        const float seconds = Random::Cosmetic::Range(0.3f, 0.6f);
        tween::Scale(crystal, 1, seconds);
        tween::MoveLocal(crystal, ShowerPoint(), seconds).SetEase(Ease::OutBack);
        // The scatter time doubles as the delay, so a crystal is sent on when its scatter is due
        // to end, between 0.3 and 0.6 s.
        ShowerIcon(crystal, seconds, desTrans);
    }
}

void GameManager::ShowerIcon(GameObject& icon, float delay, GameObject& target)
{
    // The target is held by handle because it may vanish during the delay. The icon is then
    // destroyed, as nothing else would remove it from the scene.
    const auto flyOn = [this, &icon, to = Handle<GameObject>(target)] {
        if (to)
            UIMoveTo(icon, *to);
        else
            icon.Destroy();
    };
    DelayDoAction(delay, {&icon, flyOn});
}

// Takes over the object's life: it is destroyed on arrival, so callers must not use it later. The
// target's position is read once, and a target that moves is not followed. Delay and flight
// together take 0.7 to 1.3 s.
void GameManager::UIMoveTo(GameObject& t, const GameObject& to)
{
    const float seconds = Random::Cosmetic::Range(0.7f, 0.8f);
    const float delay = Random::Cosmetic::Range(0.0f, 0.5f);
    tween::Move(t, to.Position(), seconds)
        .SetDelay(delay)
        .SetEase(Ease::InOutCubic)
        .OnComplete({&t, &GameObject::Destroy});
}

} // namespace larkspur
