// An object that can be clicked with the primary button. Disabled or not interactable, it swallows its taps.
#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"

namespace engine
{

// A subclass may override the pointer events to bring its own press effect and its own idea of a click.
class Button : public Component, public PressHandler
{
public:
    Event<> onClick;

    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool mInteractable = true;
    Handle<GameObject> mPressTarget; // what shows the press, if not the own object
    float mPressScale = 1;
    Color mPressTint{0.86f, 0.86f, 0.9f};
    bool mPressed = false;
    bool mScales = false;
    Vec3 mRestScale{1};
    Tween mScaleTween;
};

} // namespace engine
