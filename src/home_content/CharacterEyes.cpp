/*
 * Swaps the sprites on her eye images for shut ones and back, using coroutines for the waits.
 * OnUpdate counts BlinkTime down while StartBlink is set, and Blink shuts the eyes and draws the
 * next gap once it reaches zero. The other gestures clear StartBlink first so that no new blink
 * begins during them. All of them rely on EyeName, which is set when an eye item is put on.
 */
#include "core/effects/AutoDestory.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "home/StoreScene.h"
#include "home_content/Character.h"

namespace larkspur
{
namespace
{

// What the sprite of the open eyes is followed by in the names of its companions.
constexpr std::string_view kBothShut = "_s";
constexpr std::string_view kOneShut = "_m";

constexpr float kBlinkSeconds = 0.2f;
constexpr float kShortestBlinkGap = 1;
constexpr float kLongestBlinkGap = 10;
constexpr float kOneShutSeconds = 0.5f;
constexpr float kBothShutSeconds = 0.8f;
constexpr float kWinkDelay = 0.3f;
constexpr float kWinkEffectSeconds = 1.5f;

} // namespace

void Character::OnUpdate()
{
    if (!StartBlink)
        return;
    BlinkTime -= Time::Delta();
    Blink();
}

void Character::Blink()
{
    if (BlinkTime > 0)
        return;
    StartSequence(HideEye(kBlinkSeconds));
    // Drawn at once, while the eyes are still shut. The shortest gap of 1 second outlasts the 0.2
    // seconds of a blink, so one blink ends before the next begins.
    ScheduleBlink();
}

void Character::ScheduleBlink()
{
    BlinkTime = Random::Cosmetic::Range(kShortestBlinkGap, kLongestBlinkGap);
}

void Character::CloseEye()
{
    StartBlink = false;
    StartSequence(HideEye(kBothShutSeconds));
}

Sequence Character::HideEye(float delay)
{
    ShowEyeVariant(kBothShut);
    co_await Seconds(delay);
    ShowEye();
}

void Character::SigleEye()
{
    StartBlink = false;
    StartSequence(DelaySigleEye());
}

Sequence Character::DelaySigleEye()
{
    ShowEyeVariant(kOneShut);
    co_await Seconds(kOneShutSeconds);
    ShowEye();
    StartBlink = true;
}

void Character::Wink()
{
    StartBlink = false;
    StartSequence(WaitDo());
}

Sequence Character::WaitDo()
{
    co_await Seconds(kWinkDelay);
    // Looked up only after the wait; without a home scene the effect is skipped, and blinking
    // still resumes.
    if (const Handle<StoreScene> home = StoreScene::Instance())
        SpawnEffect("Effect/Wink", home->ccUITopLayerTransform(), Vec3(0), kWinkEffectSeconds);
    StartBlink = true;
    ShowEye();
    // A fresh gap, so that a blink nearly due before the wink does not follow it at once.
    ScheduleBlink();
}

void Character::ShowEye()
{
    for (const Handle<Image>& image : ImagesOf(EnumDressUpType::Eye))
        image->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::DressUp, EyeName));
}

void Character::ShowEyeVariant(std::string_view suffix)
{
    const Sprite* sprite = UGUIAtlas::GetSprite(UGUIAtlas::DressUp, EyeName + std::string(suffix));
    // Without a companion sprite the eyes keep the one they have.
    if (!sprite)
        return;
    for (const Handle<Image>& image : ImagesOf(EnumDressUpType::Eye))
        image->SetSprite(sprite);
}

} // namespace larkspur
