// The interfaces by which a component receives the pointer. Each event goes to the object under the pointer or to its
// nearest ancestor that has such a component, and there to every one of them that is running.
#pragma once

#include "engine/graphics/TapTarget.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine
{

// Positions are screen pixels from the bottom left.
struct PointerEvent
{
    Vec2 position{0};
    Vec2 pressPosition{0};
    PointerButton button = PointerButton::Left;
    Handle<GameObject> entered; // what is under the pointer now
    Handle<GameObject> pressed; // what received the press

    // Whether the pointer is over the pressed object or something inside it.
    bool IsOverPressed() const { return entered && pressed && entered->IsWithin(*pressed); }
};

// A disabled press handler swallows its press; nothing behind or above it gets it.
class PressHandler : public virtual TapTarget
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer is still over the pressed object.
    virtual void OnPointerClick(const PointerEvent&) {}
    // In place of those two: an ancestor has taken the press over as a drag, or the focus was lost.
    virtual void OnPointerCancel(const PointerEvent&) {}
};

// A drag begins once a pressed pointer has moved a few pixels.
class DragHandler : public virtual TapTarget
{
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // A button that only watches its own press says true; a scroll view around it then gets the drag instead.
    virtual bool YieldsToScrolling() const { return false; }
};

class WheelHandler : public virtual TapTarget
{
public:
    // Positive away from the user, and to the left.
    virtual void OnWheel(Vec2 notches) = 0;
};

// The object that a press at this screen point would go to, if any.
GameObject* PressTargetAt(Vec2 position);

} // namespace engine
