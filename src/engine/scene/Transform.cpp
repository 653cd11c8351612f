/*
 * Places objects relative to their parents. World values are not stored but worked out on each
 * call by climbing the parents, and the world setters convert back to local values. Rectangles
 * hang on the parent's rectangle by anchors: changes to anchors, pivot or size delta go through
 * FitToParent, which shifts and resizes the object and passes a new size on to its children.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/common.hpp>

#include <cmath>
#include <stdexcept>

namespace engine
{
namespace
{

// Under a scale of zero every value looks the same, so the one in use stays.
float DivideOrKeep(float value, float divisor, float current)
{
    // isnormal turns away zero, subnormal, infinite and NaN divisors. The second check catches a
    // quotient that overflows all the same, such as 1e30 / 1e-30.
    const float quotient = std::isnormal(divisor) ? value / divisor : current;
    return std::isfinite(quotient) ? quotient : current;
}

} // namespace

GameObject& Transform::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(
            fmt::format("\"{}\" has no child {}", static_cast<const GameObject*>(this)->Path(), index));
    return *mChildren[index];
}

void Transform::SetLocalRotation(float degrees)
{
    mLocalRotation = degrees;
    // The cosine and sine are kept for converting points, so the rotation and mAxis must change
    // together; 90 degrees gives about (0, 1).
    mAxis = {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec3 Transform::Position() const
{
    return mParent ? mParent->LocalToWorld(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(Vec3 position)
{
    mLocalPosition = mParent ? mParent->WorldToLocal(position) : position;
}

Vec3 Transform::WorldScale() const
{
    return mParent ? mParent->WorldScale() * mLocalScale : mLocalScale;
}

void Transform::SetWorldScale(Vec3 scale)
{
    const Vec3 inherited = mParent ? mParent->WorldScale() : Vec3(1);
    // A world scale of 6 under an inherited 2 is stored as 3.
    for (int axis = 0; axis < 3; ++axis)
        mLocalScale[axis] = DivideOrKeep(scale[axis], inherited[axis], mLocalScale[axis]);
}

float Transform::Rotation() const
{
    return mParent ? mParent->Rotation() + mLocalRotation : mLocalRotation;
}

void Transform::SetRotation(float degrees)
{
    SetLocalRotation(mParent ? degrees - mParent->Rotation() : degrees);
}

Affine Transform::LocalToWorld() const
{
    return mParent ? mParent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Transform::LocalToWorld(Vec3 point) const
{
    // The affine part covers X and Y only; Z is scaled and shifted by itself.
    const Vec3 inParent(LocalToParent().Apply(point), mLocalPosition.z + point.z * mLocalScale.z);
    return mParent ? mParent->LocalToWorld(inParent) : inParent;
}

Vec3 Transform::WorldToLocal(Vec3 point) const
{
    // Undoes LocalToWorld in reverse order: the parent's placement, then position, rotation and
    // scale. With a rotation of 90 degrees and scale 1, an offset of (0, 5) comes back as (5, 0).
    // An axis with scale zero gives 0.
    const Vec3 offset = (mParent ? mParent->WorldToLocal(point) : point) - mLocalPosition;
    return {DivideOrKeep(offset.x * mAxis.x + offset.y * mAxis.y, mLocalScale.x, 0),
            DivideOrKeep(offset.y * mAxis.x - offset.x * mAxis.y, mLocalScale.y, 0),
            DivideOrKeep(offset.z, mLocalScale.z, 0)};
}

void Transform::SetAnchors(Vec2 min, Vec2 max)
{
    mAnchorMin = min;
    mAnchorMax = max;
    FitToParent();
}

void Transform::SetPivot(Vec2 pivot)
{
    mPivot = pivot;
    FitToParent();
    // FitToParent passes on only a change of size, so the children are refitted here for a pivot
    // that moves the rectangle at the same size.
    for (GameObject* child : mChildren)
        child->FitToParent();
}

void Transform::SetSizeDelta(Vec2 delta)
{
    mSizeDelta = delta;
    FitToParent();
}

void Transform::SetOffsets(Vec2 min, Vec2 max)
{
    // The size delta must be set first, as the next line uses it. Offsets (10, 20) and (110, 70)
    // with a centred pivot give a delta of (100, 50) and an anchored position of (60, 45).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

Rect Transform::WorldBounds() const
{
    const Affine toWorld = LocalToWorld();
    const Vec2 center = toWorld.Apply(LocalRect().Center());
    // Summing the absolute axes gives the upright box around a turned rectangle: 4 by 2 at 90
    // degrees has the half extent (1, 2).
    const Vec2 extent = (glm::abs(toWorld.x * mSize.x) + glm::abs(toWorld.y * mSize.y)) * 0.5f;
    return {center - extent, center + extent};
}

void Transform::CopyPlacement(const Transform& source)
{
    mLocalPosition = source.mLocalPosition;
    mLocalScale = source.mLocalScale;
    mLocalRotation = source.mLocalRotation;
    mAxis = source.mAxis;
    mSize = source.mSize;
    mSizeDelta = source.mSizeDelta;
    mPivot = source.mPivot;
    mAnchorMin = source.mAnchorMin;
    mAnchorMax = source.mAnchorMax;
    // The copied position already includes this anchor point; without it the next FitToParent
    // would shift the copy.
    mAnchorPoint = source.mAnchorPoint;
}

// Follows the parent's rectangle, keeping the anchored position and the size delta.
void Transform::FitToParent()
{
    const Rect area = mParent ? mParent->LocalRect() : Rect{};
    const Vec2 span = (mAnchorMax - mAnchorMin) * area.Size();
    const Vec2 anchorPoint = area.min + mAnchorMin * area.Size() + span * mPivot;
    // Only the anchor point's movement is added, which keeps the anchored position. When a
    // right-hand anchor moves from X 100 to 150, the object moves by 50.
    mLocalPosition += Vec3(anchorPoint - mAnchorPoint, 0);
    mAnchorPoint = anchorPoint;

    // Children depend on this rectangle's size, not on where it stands, so the descent ends here
    // when the size is unchanged.
    if (mSize == span + mSizeDelta)
        return;
    mSize = span + mSizeDelta;
    for (GameObject* child : mChildren)
        child->FitToParent();
}

bool Transform::IsAnchoredAtCenter() const
{
    return mAnchorMin == Vec2(0.5f) && mAnchorMax == Vec2(0.5f);
}

} // namespace engine
