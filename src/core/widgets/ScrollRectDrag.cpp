/*
 * Sits between the pointer and the scroll view around it, telling a tap from a drag. A press shows
 * its effect through Touch, and a release clicks if the press still holds. The start of a drag
 * ends the press, and the drag is then passed on to the list first and to this item's own events
 * second.
 */
#include "core/widgets/ScrollRectDrag.h"

#include "core/sound/SampleSound2D.h"
#include "core/widgets/PressEffect.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

constexpr std::string_view kPressSound = "button_001";

} // namespace

void ScrollRectDrag::Describe(Fields& fields)
{
    fields("dragAction", dragAction);
    fields("ShowScale", ShowScale);
    fields("NeedClickUpSound", NeedClickUpSound);
}

void ScrollRectDrag::OnStart()
{
    // Either may be missing: without a canvas group a Fade press shows nothing, and without a
    // scroll view the drag goes to the events alone.
    mCanvasGroup = Object().Find<CanvasGroup>();
    mMainScrollRect = Object().FindInParents<ScrollRect>();
}

void ScrollRectDrag::Touch()
{
    if (std::exchange(mTouched, true))
        return;
    ShowTouch(true);
    if (NeedClickUpSound)
        SampleSound2D::PlayEffect(kPressSound);
}

void ScrollRectDrag::Untouch()
{
    if (std::exchange(mTouched, false) && IsAlive())
        ShowTouch(false);
}

void ScrollRectDrag::ShowTouch(bool touched)
{
    if (!mClickable || !mFadeable)
        return;
    if (dragAction == DragAction::Scale)
    {
        // The tween of the other direction may still be running, and both would write the same
        // scale.
        tween::KillTarget(Object());
        press::Scale(Object(), ShowScale, touched);
    }
    else if (mCanvasGroup)
    {
        tween::KillTarget(*mCanvasGroup);
        press::Fade(*mCanvasGroup, touched);
    }
}

void ScrollRectDrag::OnPointerDown(const PointerEvent& event)
{
    if (event.button != PointerButton::Left)
        return;
    // A finger on the list stops its glide.
    if (mMainScrollRect)
        mMainScrollRect->OnBeginDrag(event);
    Touch();
}

void ScrollRectDrag::OnPointerUp(const PointerEvent& event)
{
    // A drag has already cleared mTouched by now, so letting go of the list does not click the
    // item under the finger.
    if (mTouched && mClickable)
        onClick.IsEmpty() ? onClickedEvent(event) : onClick();
    // Comes after the handlers, which may have destroyed the item; Untouch then skips the effect.
    Untouch();
}

void ScrollRectDrag::OnBeginDrag(const PointerEvent& event)
{
    // Must come before the release, or the end of this drag would count as a tap.
    Untouch();
    if (mMainScrollRect)
        mMainScrollRect->OnBeginDrag(event);
    onBeginDrag(event);
}

void ScrollRectDrag::OnDrag(const PointerEvent& event)
{
    // The item takes the drag events itself, so the list moves by what is handed on here.
    if (mMainScrollRect)
        mMainScrollRect->OnDrag(event);
    onDrag(event);
}

void ScrollRectDrag::OnEndDrag(const PointerEvent& event)
{
    if (mMainScrollRect)
        mMainScrollRect->OnEndDrag(event);
    onEndDrag(event);
}

void ScrollRectDrag::StartTrackState()
{
    mTrackEndTime = Time::Unscaled() + press::kTrackSeconds;
}

bool ScrollRectDrag::IsTracking() const
{
    // Started at 12.5, this holds until just before 13.5. The initial end time of 0 means not
    // tracking.
    return Time::Unscaled() < mTrackEndTime;
}

} // namespace larkspur
