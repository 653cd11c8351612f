// Turns the pointer's presses and moves into the events of PointerEvents.h.
#pragma once

#include "engine/input/PointerEvents.h"

namespace engine
{

// One button counts at a time: the others are ignored while it is held.
class PointerRouter
{
public:
    void Press(Vec2 position, PointerButton button);
    void Move(Vec2 position);
    void Release(PointerButton button);
    void Cancel();
    void TurnWheel(Vec2 position, Vec2 notches);

private:
    void BeginDrag();
    void CancelPress();
    void EndDrag();

    PointerEvent mEvent;
    Handle<GameObject> mDragged;
    bool mHeld = false;
    bool mDragging = false;
    bool mCancelled = false;
};

} // namespace engine
