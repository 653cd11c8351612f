// The game's button: a press effect, a haptic tap and a click sound. `button.onClick.Add(this, &Panel::OnClickClose)`.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class CustomButton : public Button, public DragHandler
{
public:
    enum class TouchAction
    {
        none,
        Fade,
        Scale,
        UpMove,
    };

    friend constexpr auto EnumNames(TouchAction) { return NamesFrom(0, "none", "Fade", "Scale", "UpMove"); }

    TouchAction touchAction = TouchAction::none;
    bool NeedClickUpSound = true;
    // The scale at rest, to which a Scale press returns.
    float ShowScale = 1;

    // Raised only when onClick has no handler.
    Event<const PointerEvent&> onClickedEvent;
    Event<> onTouchBegin;
    Event<> onTouchEnd;

    void Touch();
    void Untouch();
    void DoUnTouch() { Untouch(); }
    static bool IsInButton(const PointerEvent& event) { return event.IsOverPressed(); }
    // Stops the scaling or lifting where it is.
    void KillPressTweens() { mMotion.Kill(); }
    // While this is off, no new press begins.
    void setEnable(bool enable) { SetInteractable(enable); }
    bool getEnable() const { return IsInteractable(); }
    void StartTrackState();
    // For a second after StartTrackState.
    bool IsTracking() const;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}
    void OnPointerCancel(const PointerEvent&) override { Untouch(); }
    void OnDrag(const PointerEvent& event) override;
    bool YieldsToScrolling() const override { return true; }

protected:
    void OnEnable() override { Untouch(); }
    void OnStart() override;

private:
    void RememberRest();
    void ShowTouch(bool touched);

    bool mTouched = false;
    std::optional<Vec3> mSavedLocalPosition;
    Tween mMotion;
    Tween mFade;
    double mTrackEndTime = 0; // unscaled
};

} // namespace larkspur
