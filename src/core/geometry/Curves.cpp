/*
 * Samples Bezier curves and uses them to round outlines; it also thins outlines.
 * SmoothingPolygon2D turns each corner into three control points and passes them to BezierCurve,
 * which forwards to BezierCurveWithArray for the sampling. OptimizePolygon2D stands apart and
 * drops points by triangle area. No state is kept between calls.
 */
#include "core/geometry/Geometry.h"
#include "core/geometry/Plane.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace larkspur::KavoUtils
{

using namespace plane;

std::vector<Vec2> BezierCurveWithArray(int precision, std::optional<std::span<const Vec2>> points)
{
    if (!points)
        return {};
    if (points->empty())
        throw std::invalid_argument("A curve needs a control point");
    if (points->size() == 1)
        return {points->front()};
    if (precision > kHighestPrecision)
        throw std::invalid_argument(fmt::format("A curve cannot have {} steps", precision));

    // Zero and negative counts become one step, which keeps the division by precision finite and
    // yields just the two end points.
    precision = std::max(precision, 1);
    std::vector<Vec2> curve;
    std::vector<Vec2> between;
    for (int step = 0; step <= precision; ++step)
    {
        const float t = static_cast<float>(step) / static_cast<float>(precision);
        // Each pass blends neighbours and shortens the list by one, until the point on the curve
        // is left. Controls (0,0), (1,0), (1,1) at t 0.5 become (0.5,0), (1,0.5) and then
        // (0.75,0.25).
        for (between.assign(points->begin(), points->end()); between.size() > 1; between.pop_back())
            for (std::size_t i = 0; i + 1 < between.size(); ++i)
                between[i] = Lerp(between[i], between[i + 1], t);
        curve.push_back(between.front());
    }
    return curve;
}

std::vector<Vec2> BezierCurve(int precision, std::optional<std::span<const Vec2>> points)
{
    return BezierCurveWithArray(precision, points);
}

std::vector<Vec3> SmoothingPolygon2D(std::span<const Vec3> points, float range, int precision, bool cornerEquidistance)
{
    // Two corners share each edge, so half of it is the most that either may use without their
    // curves overlapping.
    const float reach = std::clamp(range, 0.0f, 1.0f) / 2;
    std::vector<Vec3> smooth;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const Vec2 corner = points[i];
        Vec2 back = (Vec2(Before(points, i)) - corner) * reach;
        Vec2 ahead = (Vec2(After(points, i)) - corner) * reach;
        if (cornerEquidistance)
        {
            const float shorter = std::min(glm::length(back), glm::length(ahead));
            back = Normalize(back) * shorter;
            ahead = Normalize(ahead) * shorter;
        }
        const std::array controls{corner + back, corner, corner + ahead};
        for (const Vec2 point : BezierCurve(precision, controls))
            smooth.emplace_back(point, 0);
    }
    return smooth;
}

std::vector<Vec2> OptimizePolygon2D(std::span<const Vec2> inpoints, float optimization)
{
    if (inpoints.empty())
        throw std::invalid_argument("A polygon needs a point");

    std::vector<Vec2> kept{inpoints.front()};
    // The area is measured from the last kept point, not from a dropped neighbour. The test is
    // strict, so an optimization of 0 keeps even the points on a straight line.
    const auto isFlat = [&](Vec2 point, Vec2 next) {
        return CalcTriangleArea2D(kept.back(), point, next) < optimization;
    };
    for (std::size_t i = 1; i < inpoints.size(); ++i)
        if (!isFlat(inpoints[i], After(inpoints, i)))
            kept.push_back(inpoints[i]);

    // The first point is judged last, and the one before it then takes its place.
    if (kept.size() > 1 && isFlat(kept[0], kept[1]))
    {
        kept.front() = kept.back();
        kept.pop_back();
    }
    return kept;
}

} // namespace larkspur::KavoUtils
