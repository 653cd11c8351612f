// The root of an interface; graphics are drawn only below one.
//
// A root canvas without a camera fits itself to the screen, and its units are world units with the origin in the
// screen's centre. One with a camera is an ordinary rectangle in that camera's world. A canvas inside another one
// gives its tree a sorting order of its own, and frees it from the masks above it.
#pragma once

#include "engine/graphics/Camera.h"

namespace engine
{

class Canvas final : public Component
{
public:
    // Higher orders are drawn later; equal ones in the order of the tree.
    int SortingOrder() const { return mOrder; }
    void SetSortingOrder(int order) { mOrder = order; }
    // While this is off, a nested canvas changes nothing.
    bool OverridesSorting() const { return mOverridesSorting; }
    void SetOverrideSorting(bool overrides) { mOverridesSorting = overrides; }

    // The outermost canvas on or above the object, if any.
    static Canvas* RootOf(const GameObject& object);
    // Of the root canvas; null when that is fitted to the screen directly.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera) { mCamera = camera; }

    // To the pixels of a target of that size, from its lower left.
    Affine WorldToTarget(Vec2 targetSize) const;

    void Describe(Fields& fields) override;
    void OfferForDrawing(DrawParts& parts) override;

protected:
    void OnCreate() override;

private:
    float PixelsPerUnit(Vec2 targetSize) const;

    Handle<Camera> mCamera;
    Vec2 mMinSize{768, 1280};
    int mOrder = 0;
    bool mOverridesSorting = true;
};

// Between screen points and an object's local space, through whatever draws that object.
Affine LocalToScreen(const GameObject& object);
Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint);
// The upright box around the object's rectangle on the screen.
Rect ScreenBounds(const GameObject& object);

} // namespace engine
