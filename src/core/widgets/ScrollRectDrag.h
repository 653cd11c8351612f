// An item of a scroll view that can be tapped, and by which the list can still be dragged.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace larkspur
{

class ScrollRectDrag : public Component, public PressHandler, public DragHandler
{
public:
    enum class DragAction
    {
        Fade, // shows only on an item that has a canvas group
        Scale,
    };

    friend constexpr auto EnumNames(DragAction) { return NamesFrom(0, "Fade", "Scale"); }

    DragAction dragAction = DragAction::Fade;
    // The scale at rest, to which a Scale press returns.
    float ShowScale = 1;
    // Unlike a button's, the sound comes with the press.
    bool NeedClickUpSound = true;

    Event<> onClick;
    // Raised only when onClick has no handler.
    Event<const PointerEvent&> onClickedEvent;
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

    // The press effect needs both.
    void SetClickAble(bool clickable) { mClickable = clickable; }
    void SetFadeAble(bool fadeable) { mFadeable = fadeable; }
    void Touch();
    void Untouch();
    void StartTrackState();
    // For a second after StartTrackState.
    bool IsTracking() const;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent&) override { Untouch(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    void ShowTouch(bool touched);

    bool mClickable = true;
    bool mFadeable = true;
    bool mTouched = false;
    Handle<CanvasGroup> mCanvasGroup;
    Handle<ScrollRect> mMainScrollRect;
    double mTrackEndTime = 0; // unscaled
};

} // namespace larkspur
