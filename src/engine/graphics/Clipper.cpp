/*
 * Clips convex quads against half-planes, one plane after another, and splits the remaining
 * polygon into quads again. Position, texture coordinates and colour are interpolated together at
 * each cut, so the picture does not shift.
 */
#include "engine/graphics/Clipper.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine
{
namespace
{

void Cut(const std::vector<Vertex>& polygon, const HalfPlane& plane, std::vector<Vertex>& kept)
{
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = plane.Depth(from.position);
        const float toDepth = plane.Depth(to.position);
        if (fromDepth >= 0)
            kept.push_back(from);
        // True only for corners strictly on opposite sides; one on the line is kept above and gets
        // no twin. Depths of 3 and -1 cut at t = 0.75.
        if (fromDepth * toDepth < 0)
        {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
}

} // namespace

HalfPlane HalfPlane::LeftOf(Vec2 from, Vec2 to)
{
    // The direction turned a quarter to the left, not normalized. Depths are therefore scaled by
    // its length, which changes neither their sign nor the ratios used for cutting.
    const Vec2 normal(from.y - to.y, to.x - from.x);
    return {normal, glm::dot(normal, from)};
}

HalfPlane HalfPlane::Transformed(const Affine& transform) const
{
    const Affine inverse = transform.Inverse();
    // The depth of a point carried back by the inverse, rearranged into a new normal and offset.
    // The transform must be invertible.
    return {{glm::dot(normal, inverse.x), glm::dot(normal, inverse.y)}, -Depth(inverse.origin)};
}

void ClipQuad(const Quad& quad, std::span<const HalfPlane> planes, Mesh& result)
{
    // Kept between calls, so that clipping allocates nothing.
    static thread_local std::vector<Vertex> polygon;
    static thread_local std::vector<Vertex> kept;

    polygon.assign(quad.corners.begin(), quad.corners.end());
    for (const HalfPlane& plane : planes)
    {
        // An emptied polygon passes this test too, and then yields no quads below.
        if (std::ranges::all_of(polygon, [&plane](const Vertex& vertex) { return plane.Depth(vertex.position) >= 0; }))
            continue;
        Cut(polygon, plane, kept);
        polygon.swap(kept);
    }

    // A fan around corner 0, two triangles to a quad. Five corners give 0, 1, 2, 3 and 0, 3, 4, 4,
    // where the repeated corner makes an empty second triangle.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
    {
        const Vertex& last = polygon[std::min(i + 2, polygon.size() - 1)];
        result.quads.push_back({{polygon[0], polygon[i], polygon[i + 1], last}, quad.picture, quad.scale});
    }
}

// The two meshes must be different ones, since appending may move the quads being walked.
void ClipMesh(const Mesh& mesh, std::span<const HalfPlane> planes, Mesh& result)
{
    for (const Quad& quad : mesh.quads)
        ClipQuad(quad, planes, result);
}

} // namespace engine
