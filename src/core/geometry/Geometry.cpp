/*
 * Answers questions about angles, points, segments and lines, mostly from the sign and size of
 * cross products in double precision. CalcTriangleArea2D and IsPointOnLine2D rest on the same
 * product, twice a triangle's area, while ClosestPointOnLine2D works in a frame laid along the
 * line. No function keeps state, so calls can come in any order.
 */
#include "core/geometry/Geometry.h"

#include "core/geometry/Plane.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace larkspur::KavoUtils
{

using namespace plane;

float CalcIncludedAngle2D(Vec2 from, Vec2 to)
{
    constexpr double kShortestProduct = 1e-15;
    const glm::dvec2 a = from;
    const glm::dvec2 b = to;
    if (glm::length(a) * glm::length(b) < kShortestProduct)
        return 0;
    const auto angle = static_cast<float>(glm::degrees(std::atan2(std::abs(Cross(a, b)), glm::dot(a, b))));
    // The atan2 gives 0 to 180 and the cross product adds the direction: (1,0) to (0,1) is 90, the
    // reverse -90.
    return Cross(a, b) > 0 ? angle : -angle;
}

std::optional<PointOnLine> ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end)
{
    const LineFrame frame(start, end);
    const Vec2 local = frame.Local(point);
    // When start equals end, the end has x 0 in the frame, so no point passes.
    if (local.x > 0 && local.x < frame.Local(end).x)
        return PointOnLine{frame.World({local.x, 0}), local.y};
    return std::nullopt;
}

bool IsPointInPoly2D(Vec2 point, std::span<const Vec2> polygon)
{
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vec2 a = polygon[i];
        const Vec2 b = Before(polygon, i);
        // Counts the edges to the left of the point. The same strict comparison at both ends
        // counts a corner that the outline passes through once, and skips level edges, so the
        // divisor is never zero.
        if ((a.y > point.y) != (b.y > point.y) && a.x + (b.x - a.x) * (a.y - point.y) / (a.y - b.y) < point.x)
            inside = !inside;
    }
    return inside;
}

float IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end)
{
    // The value is the distance times the segment's length: a point 1 to the left of a segment of
    // length 2 gives 2.
    return static_cast<float>(mult(start, end, p));
}

bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd)
{
    const auto endsBefore = [](Vec2 max, Vec2 min) { return max.x < min.x || max.y < min.y; };
    // For segments on one line all products in the next test are 0, so only their boxes can show
    // that they lie apart.
    if (endsBefore(glm::max(aa, bb), glm::min(cc, dd)) || endsBefore(glm::max(cc, dd), glm::min(aa, bb)))
        return false;
    return !(mult(cc, bb, aa) * mult(bb, dd, aa) < 0 || mult(aa, dd, cc) * mult(dd, bb, cc) < 0);
}

Vec2 CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4)
{
    const glm::dvec2 d1 = p2 - p1;
    const glm::dvec2 d2 = p4 - p3;
    return glm::dvec2(p1) + d1 * Cross(p3 - p1, d2) / Cross(d1, d2);
}

float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3)
{
    return static_cast<float>(std::abs(mult(p1, p2, p3)) / 2);
}

std::vector<Vec2> V3sToV2s(std::span<const Vec3> points)
{
    return {points.begin(), points.end()};
}

std::vector<Vec3> V2sToV3s(std::span<const Vec2> points)
{
    std::vector<Vec3> result;
    for (const Vec2 point : points)
        result.emplace_back(point, 0);
    return result;
}

} // namespace larkspur::KavoUtils
