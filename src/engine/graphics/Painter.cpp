#include "engine/graphics/Painter.h"

#include "engine/graphics/Batch.h"
#include "engine/graphics/SceneWalk.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine
{
namespace
{

constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr int kIrisSectors = 96;

// Everything that the quads of one mesh have in common.
class Brush
{
public:
    Brush(Batch& batch, const DrawState& state, Shading shading, Color tint, const Affine& toTarget)
        : mBatch(batch), mState(state), mShading(shading), mTint(tint),
          mPixelsPerUnit(std::sqrt(std::max(glm::dot(toTarget.x, toTarget.x), glm::dot(toTarget.y, toTarget.y))))
    {
    }

    void Paint(const Quad& quad, const Affine& toTarget) const
    {
        const std::array at{toTarget.Apply(quad.corners[0].position), toTarget.Apply(quad.corners[1].position),
                            toTarget.Apply(quad.corners[2].position), toTarget.Apply(quad.corners[3].position)};
        const Vec2 low = glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3]));
        const Vec2 high = glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3]));
        const Vec2 size = mBatch.TargetSize();
        if (!(high.x > 0 && high.y > 0 && low.x < size.x && low.y < size.y && low != high))
            return;

        Region white;
        const Region* region = &white;
        if (quad.picture)
            region = quad.picture->Resolve(
                {mPixelsPerUnit * quad.scale, mState.view->pixelsPerCanvasUnit, mShading == Shading::Gray});
        else
            white = SheetCache::Instance().White(mBatch.CurrentSheet());
        if (!region)
            return;

        Sheet& sheet = SheetOf(*region);
        const Vec2 uvOrigin = region->origin * sheet.texel;
        const Vec2 uvSize = region->size * sheet.texel;
        const Pixel first = Shade(quad.corners[0].color);
        DeviceVertex* out = mBatch.AddQuad(sheet, mState.order);
        for (std::size_t i = 0; i < at.size(); ++i)
        {
            const Vertex& corner = quad.corners[i];
            // SDL refuses a whole draw call for one coordinate that rounding has pushed off the texture.
            out[i] = {{at[i].x, size.y - at[i].y},
                      glm::clamp(uvOrigin + corner.uv * uvSize, 0.0f, 1.0f),
                      corner.color == quad.corners[0].color ? first : Shade(corner.color)};
        }
    }

private:
    Pixel Shade(Color color) const
    {
        color = color * mTint;
        if (mShading == Shading::Gray)
            color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        const float alpha = color.a;
        // With premultiplied alpha, light that covers nothing is added.
        return ToPixel({color.r * alpha, color.g * alpha, color.b * alpha, mShading == Shading::Additive ? 0 : alpha});
    }

    Batch& mBatch;
    const DrawState& mState;
    Shading mShading;
    Color mTint;
    float mPixelsPerUnit;
};

// The mesh with a round hole in its middle; valid until the next call.
const Mesh& WithIris(const Mesh& mesh, const Material& material)
{
    const float opening = std::max(1 - material.maskIn, material.maskOut);
    if (opening <= 0)
        return mesh;

    static thread_local Mesh ring;
    ring.Clear();
    const Rect bounds = mesh.Bounds();
    const Vec2 center = bounds.Center();
    const float radius = opening * glm::length(bounds.Size()) / 2;
    const auto rim = [&](int sector) {
        const float angle = 2 * kPi * static_cast<float>(sector % kIrisSectors) / kIrisSectors;
        return center + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int sector = 0; sector < kIrisSectors && opening < 1; ++sector)
    {
        const Vec2 from = rim(sector);
        const Vec2 to = rim(sector + 1);
        ClipMesh(
            mesh,
            std::array{HalfPlane::LeftOf(center, from), HalfPlane::LeftOf(to, center), HalfPlane::LeftOf(to, from)},
            ring);
    }
    return ring;
}

void PaintClipped(const Brush& brush, const Mesh& mesh, const Affine& toTarget, std::span<const HalfPlane> clip)
{
    static thread_local Mesh pieces;
    pieces.Clear();
    for (Quad quad : mesh.quads)
    {
        for (Vertex& corner : quad.corners)
            corner.position = toTarget.Apply(corner.position);
        ClipQuad(quad, clip, pieces);
    }
    for (const Quad& piece : pieces.quads)
        brush.Paint(piece, {});
}

} // namespace

const Affine& Painter::ObjectToWorld() const
{
    return mState.toWorld;
}

float Painter::GroupAlpha() const
{
    return mState.alpha;
}

void Painter::Draw(const Mesh& mesh, const Affine& toWorld, const Material& material, Color tint)
{
    tint.a = std::min(tint.a * mState.alpha, 1.0f);
    const Affine toTarget = mState.view->worldToTarget * toWorld;
    if (tint.a < kLeastVisibleAlpha || toTarget.Determinant() == 0)
        return;

    const Brush brush(mBatch, mState, material.shading, tint, toTarget);
    const Mesh& shown = material.shading == Shading::Mask ? WithIris(mesh, material) : mesh;
    if (!mState.clip.empty())
    {
        PaintClipped(brush, shown, toTarget, mState.clip);
        return;
    }
    for (const Quad& quad : shown.quads)
        brush.Paint(quad, toTarget);
}

} // namespace engine
