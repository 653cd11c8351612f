#include "engine/graphics/Mask.h"

#include "engine/graphics/DrawParts.h"
#include "engine/scene/Fields.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr int kEdgesPerCorner = 12;

} // namespace

void Mask::AppendEdges(const Affine& transform, std::vector<HalfPlane>& edges) const
{
    const Rect rect = Object().LocalRect();
    const Vec2 half = rect.Size() / 2.0f;
    const float radius = std::max(0.0f, std::min({mRadius, half.x, half.y}));
    const int count = radius > 0 ? 4 * kEdgesPerCorner : 4;
    for (int i = 0; i < count; ++i)
    {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 outward(std::cos(angle), std::sin(angle));
        const float reach = glm::dot(glm::abs(outward), half - radius) + radius;
        edges.push_back(HalfPlane{-outward, -glm::dot(outward, rect.Center()) - reach}.Transformed(transform));
    }
}

void Mask::Describe(Fields& fields)
{
    fields("radius", mRadius);
}

void Mask::OfferForDrawing(DrawParts& parts)
{
    parts.mask = this;
}

} // namespace engine
