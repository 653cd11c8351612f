// The toolbox's plane geometry: angles, lines, areas, triangles and curves.
//
// A polygon is its points in order, closed from the last back to the first. A degenerate shape gives an empty or a
// non-finite result, not an error.
#pragma once

#include "core/Prelude.h"

namespace larkspur::KavoUtils
{

// Degrees from -180 to 180, positive counter-clockwise. Reversed vectors give -180.
float CalcIncludedAngle2D(Vec2 from, Vec2 to);

struct PointOnLine
{
    Vec2 retPoint{0};
    float d = 0; // the distance to it, positive on the left of the line
};

// Nothing unless the foot of the perpendicular lies strictly between the two ends.
std::optional<PointOnLine> ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end);
// By the even-odd rule.
bool IsPointInPoly2D(Vec2 point, std::span<const Vec2> polygon);
// Zero on the line, positive on its left.
float IsPointOnLine2D(Vec2 p, Vec2 start, Vec2 end);
// Segments that touch intersect.
bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd);
// Of the infinite lines p1p2 and p3p4.
Vec2 CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3);
float CalcPolygonArea2D(std::span<const Vec2> polygon);
// Three indices for each of the n - 2 triangles, in the polygon's winding. Nothing for fewer than three points.
std::optional<std::vector<int>> Polygon2Triangles2D(std::span<const Vec2> polygon);
std::optional<std::vector<int>> Polygon2Triangles2D(std::span<const Vec3> polygon);

// The number of steps along a curve is raised to 1; more than this many throw.
inline constexpr int kHighestPrecision = 1'000'000;

// precision + 1 points from the first control point to the last. A missing array gives none; an empty one throws.
std::vector<Vec2> BezierCurveWithArray(int precision, std::optional<std::span<const Vec2>> points);
std::vector<Vec2> BezierCurve(int precision, std::optional<std::span<const Vec2>> points);
// Rounds each corner with precision + 1 points. At a range of 1 the curves reach the middles of the edges; with
// cornerEquidistance the shorter side of a corner decides for both.
std::vector<Vec3> SmoothingPolygon2D(std::span<const Vec3> points, float range, int precision, bool cornerEquidistance);
// Drops each point that spans less than that area with its neighbours. Throws when there is no point.
std::vector<Vec2> OptimizePolygon2D(std::span<const Vec2> inpoints, float optimization);

std::vector<Vec2> V3sToV2s(std::span<const Vec3> points);
std::vector<Vec3> V2sToV3s(std::span<const Vec2> points);

} // namespace larkspur::KavoUtils
