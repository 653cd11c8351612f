// The geometric half of a scene object: its place in the tree, its placement and its rectangle.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine
{

class GameObject;

class Transform : public Entity
{
public:
    GameObject* Parent() const { return mParent; }
    // In sibling order, inactive ones included. Walk a copy if the walk adds, moves or removes children.
    const std::vector<GameObject*>& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Throws for an index without a child.
    GameObject& Child(int index) const;

    // Of the pivot, measured from the parent's pivot whatever the anchors. Z is carried along and never drawn.
    Vec3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 position) { mLocalPosition = position; }
    void SetLocalPosition(float x, float y) { mLocalPosition = {x, y, 0}; }
    void SetLocalX(float x) { mLocalPosition.x = x; }
    void SetLocalY(float y) { mLocalPosition.y = y; }

    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 scale) { mLocalScale = scale; }
    void SetLocalScale(float scale) { mLocalScale = Vec3(scale); }

    // Degrees, counter-clockwise.
    float LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(float degrees);

    // The same three in world space.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 WorldScale() const;
    float Rotation() const;
    void SetRotation(float degrees);

    Affine LocalToParent() const
    {
        return {mAxis * mLocalScale.x, Vec2(-mAxis.y, mAxis.x) * mLocalScale.y, Vec2(mLocalPosition)};
    }
    Affine LocalToWorld() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    // The anchors are fractions of the parent's rectangle. Where they differ, the rectangle stretches with it.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // A fraction of the own rectangle. Setting it, like setting the anchors, keeps the anchored position.
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    // Of the pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(mLocalPosition) - mAnchorPoint; }
    void SetAnchoredPosition(Vec2 position) { mLocalPosition = Vec3(mAnchorPoint + position, mLocalPosition.z); }

    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size) { SetSizeDelta(mSizeDelta + size - mSize); }
    // How much larger the rectangle is than the area between its anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta);
    // The lower left and upper right corners, measured from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Rect LocalRect() const { return {-mPivot * mSize, (1.0f - mPivot) * mSize}; }
    // The upright box around the rectangle in world space.
    Rect WorldBounds() const;

private:
    friend class GameObject;
    friend class World;

    Transform() = default;
    void CopyPlacement(const Transform& source);
    void FitToParent();
    bool IsAnchoredAtCenter() const;
    void SetWorldScale(Vec3 scale);

    Vec3 mLocalPosition{0};
    Vec3 mLocalScale{1};
    Vec2 mAxis{1, 0}; // the cosine and sine of the rotation
    Vec2 mSize{0};
    Vec2 mPivot{0.5f};
    std::vector<GameObject*> mChildren;
    GameObject* mParent = nullptr;
    float mLocalRotation = 0;
    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mSizeDelta{0};
    Vec2 mAnchorPoint{0}; // where the anchored position is measured from, in the parent's space
};

} // namespace engine
