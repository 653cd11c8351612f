#include "core/geometry/Geometry.h"
#include "core/geometry/Plane.h"

#include <algorithm>
#include <numeric>

namespace larkspur::KavoUtils
{

using namespace plane;

namespace
{

// A part of the polygon, as indices of its points.
using Ring = std::vector<int>;

// Whether the segment from the ring's first corner to that one meets no other edge.
bool IsDiagonal(const Ring& ring, std::span<const Vec2> points, std::size_t corner)
{
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        if (i != corner && i + 1 != corner &&
            IsLineSegmentIntersect(points[ring[0]], points[ring[corner]], points[ring[i]], points[ring[i + 1]]))
            return false;
    return true;
}

// When other corners reach into the ear at the ring's first corner: one of them that this corner can be joined to.
std::optional<std::size_t> FindIntruder(const Ring& ring, std::span<const Vec2> points)
{
    const Vec2 tip = points[ring[0]];
    const Vec2 next = points[ring[1]];
    const Vec2 prev = points[ring.back()];
    const double winding = mult(tip, next, prev);
    if (winding == 0)
        return std::nullopt;

    const auto inward = [&](Vec2 from, Vec2 to, std::size_t i) { return mult(from, to, points[ring[i]]) * winding; };
    std::vector<std::size_t> inside;
    for (std::size_t i = 2; i + 1 < ring.size(); ++i)
        if (inward(tip, next, i) >= 0 && inward(next, prev, i) >= 0 && inward(prev, tip, i) >= 0)
            inside.push_back(i);
    if (inside.empty())
        return std::nullopt;

    const std::size_t nearest =
        std::ranges::min(inside, {}, [&](std::size_t i) { return glm::distance(tip, points[ring[i]]); });
    if (IsDiagonal(ring, points, nearest))
        return nearest;
    // An edge between two farther corners can hide the nearest. Nothing can hide the one that reaches deepest.
    return std::ranges::max(inside, {}, [&](std::size_t i) { return inward(next, prev, i); });
}

// Clips the leftmost corner, which is always convex, or else splits the ring there. The parts wait on a stack of
// their own: a long outline would overflow the call stack.
std::vector<int> SplitPolygon2Triangles2D(Ring whole, std::span<const Vec2> points)
{
    std::vector<int> triangles;
    std::vector<Ring> waiting{std::move(whole)};
    while (!waiting.empty())
    {
        Ring ring = std::move(waiting.back());
        waiting.pop_back();
        if (ring.size() == 3)
        {
            triangles.insert(triangles.end(), ring.begin(), ring.end());
            continue;
        }

        std::ranges::rotate(ring, std::ranges::min_element(ring, {}, [&](int index) { return points[index].x; }));
        if (const std::optional<std::size_t> intruder = FindIntruder(ring, points))
        {
            const auto joint = ring.begin() + static_cast<std::ptrdiff_t>(*intruder);
            Ring first(ring.begin(), joint + 1);
            ring.erase(ring.begin() + 1, joint);
            waiting.push_back(std::move(ring));
            waiting.push_back(std::move(first));
            continue;
        }

        triangles.insert(triangles.end(), {ring[0], ring[1], ring.back()});
        ring.front() = ring.back();
        ring.pop_back();
        waiting.push_back(std::move(ring));
    }
    return triangles;
}

} // namespace

std::optional<std::vector<int>> Polygon2Triangles2D(std::span<const Vec2> polygon)
{
    if (polygon.size() < 3)
        return std::nullopt;
    Ring ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    return SplitPolygon2Triangles2D(std::move(ring), polygon);
}

std::optional<std::vector<int>> Polygon2Triangles2D(std::span<const Vec3> polygon)
{
    return Polygon2Triangles2D(V3sToV2s(polygon));
}

float CalcPolygonArea2D(std::span<const Vec2> polygon)
{
    const std::vector<int> triangles = Polygon2Triangles2D(polygon).value_or(std::vector<int>());
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        area += CalcTriangleArea2D(polygon[triangles[i]], polygon[triangles[i + 1]], polygon[triangles[i + 2]]);
    return area;
}

} // namespace larkspur::KavoUtils
