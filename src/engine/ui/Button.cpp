#include "engine/ui/Button.h"

#include "engine/graphics/Graphic.h"
#include "engine/scene/Fields.h"

namespace engine
{
namespace
{

constexpr float kPressSeconds = 0.08f;

} // namespace

void Button::Describe(Fields& fields)
{
    fields("interactable", mInteractable);
    fields("pressTarget", mPressTarget);
    fields("pressScale", mPressScale);
    fields("pressTint", mPressTint);
}

void Button::OnPointerDown(const PointerEvent& event)
{
    ShowPressed(mInteractable && event.button == PointerButton::Left);
}

void Button::OnPointerUp(const PointerEvent&)
{
    ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (mInteractable && event.button == PointerButton::Left)
        onClick();
}

void Button::OnPointerCancel(const PointerEvent&)
{
    ShowPressed(false);
}

void Button::OnDisable()
{
    ShowPressed(false);
    // Left running, it would undo a scale that is set before the button is next shown.
    mScaleTween.Complete();
}

void Button::ShowPressed(bool pressed)
{
    if (std::exchange(mPressed, pressed) == pressed)
        return;
    GameObject& target = mPressTarget ? *mPressTarget : Object();
    if (auto* graphic = target.Find<Graphic>())
        graphic->SetTint(pressed ? mPressTint : Color{});
    if (mPressScale == 1)
        return;

    if (pressed && !mScaleTween.IsActive())
    {
        // While the object is on its way somewhere, its scale is not one to come back to.
        mScales = !tween::IsTweening(target);
        mRestScale = target.LocalScale();
    }
    if (!mScales)
        return;
    mScaleTween.Kill();
    mScaleTween = tween::Scale(target, mRestScale * (pressed ? mPressScale : 1), kPressSeconds).SetUnscaled();
}

} // namespace engine
