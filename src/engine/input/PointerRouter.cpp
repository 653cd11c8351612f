#include "engine/input/PointerRouter.h"

#include "engine/graphics/Screen.h"

#include <glm/geometric.hpp>

namespace engine
{
namespace
{

// As a fraction of the screen's height; a hand that clicks is never quite still.
constexpr float kDragThreshold = 0.01f;

// The object itself or its nearest ancestor with a component that is a Handler and passes the test.
template <class Handler, class Test>
GameObject* FindHandling(GameObject* object, const Test& test)
{
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (const auto* handler = dynamic_cast<const Handler*>(component.get());
                handler && test(*component, *handler))
                return object;
    return nullptr;
}

template <class Handler>
GameObject* FindRunning(GameObject* object)
{
    return FindHandling<Handler>(object,
                                 [](const Component& component, const Handler&) { return component.IsRunning(); });
}

GameObject* FindPressTarget(GameObject* hit)
{
    return FindHandling<PressHandler>(hit, [](const Component&, const PressHandler&) { return true; });
}

GameObject* FindDragTarget(GameObject* hit)
{
    GameObject* nearest = FindRunning<DragHandler>(hit);
    if (!nearest || !nearest->Find<DragHandler>()->YieldsToScrolling())
        return nearest;
    GameObject* scrollView = FindRunning<WheelHandler>(nearest);
    return scrollView ? scrollView : nearest;
}

// A handler may add or destroy components, or the object itself.
template <class Handler, class Parameter, class Argument>
void Send(Handle<GameObject> target, void (Handler::*method)(Parameter), const Argument& argument)
{
    for (std::size_t i = 0; target && i < target->Components().size(); ++i)
    {
        Component& component = *target->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsRunning())
            RunGuarded([&] { (handler->*method)(argument); });
    }
}

} // namespace

GameObject* PressTargetAt(Vec2 position)
{
    return FindPressTarget(Raycast(position));
}

void PointerRouter::Press(Vec2 position, PointerButton button)
{
    if (mHeld && button != mEvent.button)
        return;
    Cancel();

    GameObject* hit = Raycast(position);
    mHeld = true;
    mDragging = false;
    mCancelled = false;
    mEvent = {position, position, button, hit, FindPressTarget(hit)};
    mDragged = FindDragTarget(hit);
    Send(mEvent.pressed, &PressHandler::OnPointerDown, mEvent);
}

void PointerRouter::Move(Vec2 position)
{
    if (!mHeld || position == mEvent.position)
        return;
    mEvent.position = position;
    if (!mDragged)
        return;

    const float threshold = kDragThreshold * Screen::Size().y;
    if (!mDragging && glm::distance(position, mEvent.pressPosition) < threshold)
        return;
    mEvent.entered = Raycast(position);
    if (!mDragging)
        BeginDrag();
    Send(mDragged, &DragHandler::OnDrag, mEvent);
}

void PointerRouter::Release(PointerButton button)
{
    if (!mHeld || button != mEvent.button)
        return;
    mHeld = false;

    if (!mCancelled)
    {
        GameObject* hit = Raycast(mEvent.position);
        const bool clicked = Handle<GameObject>(FindPressTarget(hit)) == mEvent.pressed;
        mEvent.entered = hit;
        Send(mEvent.pressed, &PressHandler::OnPointerUp, mEvent);
        if (clicked)
            Send(mEvent.pressed, &PressHandler::OnPointerClick, mEvent);
    }
    EndDrag();
}

void PointerRouter::Cancel()
{
    if (!std::exchange(mHeld, false))
        return;
    CancelPress();
    EndDrag();
}

void PointerRouter::TurnWheel(Vec2 position, Vec2 notches)
{
    Send(FindRunning<WheelHandler>(Raycast(position)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::BeginDrag()
{
    mDragging = true;
    if (mEvent.pressed && !mDragged->IsWithin(*mEvent.pressed))
        CancelPress();
    Send(mDragged, &DragHandler::OnBeginDrag, mEvent);
}

void PointerRouter::CancelPress()
{
    if (!std::exchange(mCancelled, true))
        Send(mEvent.pressed, &PressHandler::OnPointerCancel, mEvent);
}

void PointerRouter::EndDrag()
{
    if (mDragging)
        Send(mDragged, &DragHandler::OnEndDrag, mEvent);
}

} // namespace engine
