/*
 * Turns pointer events into a press that begins in Touch and ends in Untouch. mTouched pairs the
 * two, so the effect, the haptic tap and the touch events come once for each press however many
 * drag events arrive. ShowTouch plays the effect both ways, killing the tween still running from
 * the other direction first.
 */
#include "core/widgets/CustomButton.h"

#include "core/Application.h"
#include "core/sound/SampleSound2D.h"
#include "core/widgets/PressEffect.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kClickSound = "1003";
constexpr Vec3 kLift{2, 9, 0};

} // namespace

void CustomButton::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("touchAction", touchAction);
    fields("NeedClickUpSound", NeedClickUpSound);
    fields("ShowScale", ShowScale);
}

void CustomButton::OnStart()
{
    Object().GetOrAdd<CanvasGroup>();
    RememberRest();
}

void CustomButton::RememberRest()
{
    // Kept from the first call on. Reading it again during a tween would take a half-lifted
    // position for the rest, and the button would creep upwards.
    if (!mSavedLocalPosition)
        mSavedLocalPosition = Object().LocalPosition();
}

void CustomButton::Touch()
{
    if (mTouched || !getEnable())
        return;
    ShowTouch(true);
    onTouchBegin();
    App().TapticImpact(KavoApplication::TapticImpactType::Light);
    mTouched = true;
}

void CustomButton::Untouch()
{
    // The flag is cleared even when the button is no longer alive, as after a click that destroyed
    // it, but then nothing is animated or raised.
    if (!std::exchange(mTouched, false) || !IsAlive())
        return;
    ShowTouch(false);
    onTouchEnd();
}

void CustomButton::ShowTouch(bool touched)
{
    switch (touchAction)
    {
    case TouchAction::none: break;
    case TouchAction::Fade:
        mFade.Kill();
        mFade = press::Fade(Object().GetOrAdd<CanvasGroup>(), touched);
        break;
    case TouchAction::Scale:
        KillPressTweens();
        mMotion = press::Scale(Object(), ShowScale, touched);
        break;
    case TouchAction::UpMove:
        KillPressTweens();
        RememberRest();
        // The target is counted from the rest, not from where the button is now: a rest of (10,
        // 20, 0) lifts to (12, 29, 0).
        mMotion = tween::MoveLocal(Object(), *mSavedLocalPosition + (touched ? kLift : Vec3(0)), press::kSeconds);
        mMotion.SetEase(touched ? Ease::OutSine : Ease::InSine).SetUnscaled();
        break;
    }
}

void CustomButton::OnPointerDown(const PointerEvent& event)
{
    if (event.button == PointerButton::Left)
        Touch();
}

void CustomButton::OnDrag(const PointerEvent& event)
{
    if (event.button != PointerButton::Left)
        return;
    // Sliding off the button ends the press, so a release out there is no click; sliding back on
    // begins a new one.
    if (IsInButton(event))
        Touch();
    else
        Untouch();
}

void CustomButton::OnPointerUp(const PointerEvent& event)
{
    if (!mTouched || event.button != PointerButton::Left)
        return;
    if (!onClick.IsEmpty())
        onClick();
    else
        onClickedEvent(event);
    if (NeedClickUpSound)
        SampleSound2D::PlayEffect(kClickSound);
    Untouch();
}

void CustomButton::StartTrackState()
{
    mTrackEndTime = Time::Unscaled() + press::kTrackSeconds;
}

bool CustomButton::IsTracking() const
{
    return Time::Unscaled() < mTrackEndTime;
}

} // namespace larkspur
