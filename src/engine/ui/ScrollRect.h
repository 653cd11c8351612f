// A view onto a larger content object, moved by dragging and by the wheel. Give the view a mask to clip the content.
#pragma once

#include "engine/input/PointerEvents.h"

namespace engine
{

// It glides on after a drag, and springs back when pulled past an end. Content that is smaller than the view rests
// where its own pivot says: at the top for a pivot at the top.
class ScrollRect : public Component, public DragHandler, public WheelHandler
{
public:
    Handle<GameObject> Content() const { return mContent; }
    void SetContent(GameObject& content) { mContent = content; }
    void StopMovement() { mVelocity = Vec2(0); }
    // To the top and the left, at once.
    void ScrollToStart();

    void Describe(Fields& fields) override;
    // An item that takes drags itself can hand them on through these.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The local positions between which the content may rest.
    Rect Limits() const;
    Vec2 ContentPosition() const;
    // Only along the axes that scroll.
    void MoveContent(Vec2 position);
    Vec2 ToContentParent(Vec2 screenPoint) const;
    void Glide(float seconds);

    Handle<GameObject> mContent;
    bool mHorizontal = false;
    bool mVertical = true;
    bool mDragging = false;
    Vec2 mGrip{0}; // from the pointer to the content
    Vec2 mLastPosition{0};
    Vec2 mVelocity{0};
};

} // namespace engine
