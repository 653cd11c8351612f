/*
 * Moves and fades single images of the room by tweens that tidy up on completion: a wipe destroys
 * its object, a fade-out hides it, and a drop ends where it began. StopRoomEffects cuts a drop or
 * fade short so that the image can be reused.
 */
#include "home_content/RoomEffects.h"

#include "engine/graphics/GraphicTweens.h"

namespace larkspur
{
namespace
{

constexpr float kWipeSeconds = 0.5f;
constexpr float kDropHeight = 50;
constexpr float kDropSeconds = 0.2f; // up unseen, and as long again down
constexpr float kFadeSeconds = 0.5f;

} // namespace

void ImageEffect::OnStart()
{
    tween::FillAmount(Object().Get<Image>(), 0, kWipeSeconds).OnComplete({this, [this] { Object().Destroy(); }});
}

void DecorateEffect::StartEffect()
{
    // Read before the object moves. From a height of 10 it rises to 60 and drops back to 10.
    const float restY = Object().LocalPosition().y;
    const auto drop = [this, restY] {
        Object().SetActive(true);
        tween::MoveLocalY(Object(), restY, kDropSeconds);
    };
    tween::MoveLocalY(Object(), restY + kDropHeight, kDropSeconds).OnComplete({this, drop});
}

void DTRoomDisappear::OnStart()
{
    tween::Fade(Object().Get<Image>(), 0, kFadeSeconds).OnComplete({this, [this] { Object().SetActive(false); }});
}

void StopRoomEffects(GameObject& object)
{
    tween::KillTarget(object);
    tween::KillTarget(object.Get<Image>());
    // A fade that was added but has not started has no tween to kill, so the component itself must
    // go.
    while (DTRoomDisappear* fade = object.Find<DTRoomDisappear>())
        fade->DestroyImmediately();
}

} // namespace larkspur
