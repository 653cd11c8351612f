#include "engine/graphics/Mesh.h"

#include "engine/graphics/Sprite.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine
{
namespace
{

// Shows the part `source` of a sprite, given in its own units, in `target`. What was trimmed away is left out.
void AddPart(Mesh& mesh, const Sprite& sprite, const Rect& source, const Rect& target, Color color, float scale)
{
    const Rect& painted = sprite.Painted();
    const Rect shown{glm::max(source.min, painted.min), glm::min(source.max, painted.max)};
    if (shown.Size().x <= 0 || shown.Size().y <= 0)
        return;

    for (Vertex& corner : mesh.AddQuad(shown, color, &sprite, scale).corners)
    {
        const Vec2 fraction = (corner.position - painted.min) / painted.Size();
        corner.uv = {fraction.x, 1 - fraction.y};
        corner.position = glm::mix(target.min, target.max, (corner.position - source.min) / source.Size());
    }
}

} // namespace

Rect Mesh::Bounds() const
{
    if (quads.empty())
        return {};
    Rect bounds{VertexAt(0).position, VertexAt(0).position};
    for (const Quad& quad : quads)
        for (const Vertex& corner : quad.corners)
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

Quad& Mesh::AddQuad(const Rect& rect, Color color, const Picture* picture, float scale)
{
    return quads.emplace_back(Quad{{{{rect.min, {0, 1}, color},
                                     {{rect.min.x, rect.max.y}, {0, 0}, color},
                                     {rect.max, {1, 0}, color},
                                     {{rect.max.x, rect.min.y}, {1, 1}, color}}},
                                   picture,
                                   scale});
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color)
{
    const Vec2 stretch = glm::abs(rect.Size()) / sprite.Size();
    AddPart(*this, sprite, {Vec2(0), sprite.Size()}, rect, color, std::max(stretch.x, stretch.y));
}

void Mesh::AddSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color)
{
    const std::size_t before = quads.size();
    AddSprite(sprite, {-size / 2.0f, size / 2.0f}, color);
    if (quads.size() == before)
        return;

    const Vec2 axis(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
    const Affine placement{axis, {-axis.y, axis.x}, center};
    for (Vertex& corner : quads.back().corners)
        corner.position = placement.Apply(corner.position);
}

void Mesh::AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale)
{
    // Both directions shrink alike, which keeps round corners round.
    float scale = borderScale;
    const Vec2 borders = sprite.BorderMin() + sprite.BorderMax();
    for (const int axis : {0, 1})
        if (borders[axis] > 0)
            scale = std::min(scale, rect.Size()[axis] / borders[axis]);
    if (scale <= 0)
        return;

    // Borders that meet leave no middle to stretch, so a sliver is taken from both.
    constexpr float kLeastMiddle = 0.02f;
    const Vec2 sliver = glm::max(borders + kLeastMiddle - sprite.Size(), 0.0f) / 2.0f;
    const std::array source{Vec2(0), sprite.BorderMin() - sliver, sprite.Size() - sprite.BorderMax() + sliver,
                            sprite.Size()};
    const std::array target{rect.min, rect.min + sprite.BorderMin() * scale, rect.max - sprite.BorderMax() * scale,
                            rect.max};
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            const auto cell = [x, y](const std::array<Vec2, 4>& cuts) {
                return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            };
            AddPart(*this, sprite, cell(source), cell(target), color, scale);
        }
    }
}

} // namespace engine
