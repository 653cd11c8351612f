/*
 * A drag puts the content where the pointer holds it, while OnUpdate measures the speed of that
 * movement. Once the drag ends, OnUpdate calls Glide instead, which uses up the speed and draws
 * the content back between the limits. Positions, limits and the pointer are all in the
 * coordinates of the content's parent. OnBeginDrag must come before OnDrag, as it sets the grip.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine
{
namespace
{

// Rates are per second, distances in the view's units.
constexpr float kGlideDecay = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothing = 15;
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.1f;
constexpr float kLongestPull = 160;
constexpr float kWheelStep = 90;

// How far the content follows a pull past its end: ever less.
Vec2 Stretch(Vec2 pull)
{
    // A short pull moves the content by about half, a pull of 160 by 160 * 160 / 480 = 53, and no
    // pull by as much as 160.
    return pull * kLongestPull / (glm::abs(pull) + 2 * kLongestPull);
}

} // namespace

void ScrollRect::Describe(Fields& fields)
{
    fields("content", mContent);
    fields("horizontal", mHorizontal);
    fields("vertical", mVertical);
}

void ScrollRect::ScrollToStart()
{
    StopMovement();
    const Rect limits = Limits();
    // Content shows its left edge at its largest x, but its top at its smallest y.
    MoveContent({limits.max.x, limits.min.y});
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!mContent || event.button != PointerButton::Left)
        return;
    StopMovement();
    mLastPosition = ContentPosition();
    // Keeping this offset stops the content from jumping to the pointer.
    mGrip = mLastPosition - ToContentParent(event.position);
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!mContent || event.button != PointerButton::Left)
        return;
    mDragging = true;
    const Rect limits = Limits();
    const Vec2 wanted = ToContentParent(event.position) + mGrip;
    const Vec2 allowed = glm::clamp(wanted, limits.min, limits.max);
    // Only the part beyond the limits is damped; between them the content follows the pointer
    // exactly.
    MoveContent(allowed + Stretch(wanted - allowed));
}

void ScrollRect::OnEndDrag(const PointerEvent&)
{
    // The velocity stays, for Glide to carry on with.
    mDragging = false;
}

void ScrollRect::OnWheel(Vec2 notches)
{
    if (!mContent || mDragging)
        return;
    StopMovement();
    // Most mice have one wheel, so it also moves a view that only scrolls sideways.
    const Vec2 step = mVertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x + notches.y, 0);
    const Rect limits = Limits();
    MoveContent(glm::clamp(ContentPosition() + step * kWheelStep, limits.min, limits.max));
}

void ScrollRect::OnUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!mContent || seconds <= 0)
        return;
    if (!mDragging)
        return Glide(seconds);

    const Vec2 moved = ContentPosition() - std::exchange(mLastPosition, ContentPosition());
    // Blending evens out jerky input, and lets the speed fade when the pointer rests before
    // release. At 60 frames a second a quarter of the new speed enters each time; the cap prevents
    // overshooting in frames longer than 1/15 second.
    mVelocity = Lerp(mVelocity, moved / seconds, std::min(1.0f, kSpeedSmoothing * seconds));
}

void ScrollRect::OnDisable()
{
    mDragging = false;
    StopMovement();
}

void ScrollRect::Glide(float seconds)
{
    const Rect limits = Limits();
    Vec2 position = ContentPosition() + mVelocity * seconds;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float allowed = std::clamp(position[axis], limits.min[axis], limits.max[axis]);
        // The exponential makes the spring independent of the frame rate: in 0.1 seconds an excess
        // of 40 shrinks to about 10, in however many steps.
        const float excess = (position[axis] - allowed) * std::exp(-kSpringRate * seconds);
        position[axis] = std::abs(excess) < kRestDistance ? allowed : allowed + excess;

        // Past an end the speed is braked at the spring's rate, so that it does not work against
        // the pull back.
        mVelocity[axis] *= std::exp(-(excess == 0 ? kGlideDecay : kSpringRate) * seconds);
        if (std::abs(mVelocity[axis]) < kRestSpeed)
            mVelocity[axis] = 0;
    }
    MoveContent(position);
}

Rect ScrollRect::Limits() const
{
    // The content's parent is the window onto it: this object, or a viewport inside it.
    const Rect view = mContent->Parent() ? mContent->Parent()->LocalRect() : Object().LocalRect();
    // Counting small content as large as the view makes both limits equal, which keeps the clamps
    // valid and leaves the resting place to the pivot.
    const Vec2 size = glm::max(mContent->Size() * glm::abs(Vec2(mContent->LocalScale())), view.Size());
    // Here the content's lower left corner meets the view's. For a view from -100 to 100 and
    // content 500 high with its pivot at the top, y ranges from 100 to 400.
    const Vec2 highest = view.min + size * mContent->Pivot();
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollRect::ContentPosition() const
{
    return mContent->LocalPosition();
}

void ScrollRect::MoveContent(Vec2 position)
{
    if (mHorizontal)
        mContent->SetLocalX(position.x);
    if (mVertical)
        mContent->SetLocalY(position.y);
}

Vec2 ScrollRect::ToContentParent(Vec2 screenPoint) const
{
    return ScreenToLocal(mContent->Parent() ? *mContent->Parent() : Object(), screenPoint);
}

} // namespace engine
