#include "engine/graphics/Image.h"

#include "engine/graphics/Clipper.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Image::SetSprite(const engine::Sprite* sprite)
{
    if (std::exchange(mSprite, sprite) != sprite)
        InvalidateMesh();
    AdoptNativeSize();
}

void Image::SetNativeSize()
{
    if (mSprite)
        Object().SetSize(mSprite->Size());
}

void Image::AdoptNativeSize()
{
    if (Object().SizeDelta() == Vec2(0) && Object().AnchorMin() == Object().AnchorMax())
        SetNativeSize();
}

void Image::SetSolid(bool solid)
{
    mSolid = solid;
    InvalidateMesh();
}

void Image::SetPreserveAspect(bool preserve)
{
    mPreserveAspect = preserve;
    InvalidateMesh();
}

void Image::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (std::exchange(mFillAmount, amount) != amount)
        InvalidateMesh();
}

void Image::SetFillMethod(FillMethod method, bool reversed)
{
    mFillMethod = method;
    mFillReversed = reversed;
    InvalidateMesh();
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", mSprite);
    fields("solid", mSolid);
    fields("sliced", mSliced);
    fields("borderScale", mBorderScale);
    fields("preserveAspect", mPreserveAspect);
    fields("fill", mFillMethod);
    fields("fillAmount", mFillAmount);
    fields("fillReversed", mFillReversed);
}

void Image::BuildMesh(Mesh& mesh, const Rect& rect)
{
    if (!(mFillAmount > 0))
        return;

    const Rect shown = ShownRect(rect);
    if (mSprite && mSliced && mSprite->HasBorder())
        mesh.AddSlicedSprite(*mSprite, shown, VertexColor(), mBorderScale);
    else if (mSprite)
        mesh.AddSprite(*mSprite, shown, VertexColor());
    else if (mSolid)
        mesh.AddQuad(shown, VertexColor());

    if (mFillAmount < 1)
        CutToFill(mesh, shown);
}

Rect Image::ShownRect(const Rect& rect) const
{
    if (!mSprite || !mPreserveAspect)
        return rect;
    const Vec2 room = rect.Size() / mSprite->Size();
    const Vec2 size = mSprite->Size() * std::min(room.x, room.y);
    const Vec2 min = rect.min + (rect.Size() - size) * Object().Pivot();
    return {min, min + size};
}

void Image::CutToFill(Mesh& mesh, const Rect& rect)
{
    mUncut.quads.assign(mesh.quads.begin(), mesh.quads.end());
    mesh.Clear();
    const float direction = mFillReversed ? -1 : 1;
    const Vec2 center = rect.Center();

    if (mFillMethod != FillMethod::Radial)
    {
        const int axis = mFillMethod == FillMethod::Horizontal ? 0 : 1;
        HalfPlane filled;
        filled.normal[axis] = -direction;
        filled.offset = -direction * center[axis] - (mFillAmount - 0.5f) * rect.Size()[axis];
        ClipMesh(mUncut, {&filled, 1}, mesh);
        return;
    }

    // Only a wedge of up to half a turn is convex.
    const auto spoke = [&](float turns) {
        return center + Vec2(direction * std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)) * rect.Size();
    };
    for (const float start : {0.0f, 0.5f})
    {
        if (mFillAmount <= start)
            break;
        Vec2 from = spoke(start);
        Vec2 to = spoke(std::min(mFillAmount, start + 0.5f));
        if (mFillReversed)
            std::swap(from, to);
        ClipMesh(mUncut, std::array{HalfPlane::LeftOf(from, center), HalfPlane::LeftOf(center, to)}, mesh);
    }
}

} // namespace engine
