/*
 * Checks the polygon, curve, mesh and colour functions against results worked out by hand and
 * against properties that hold for any outline. Random outlines grown from a fixed seed are
 * triangulated and cut, and the pieces are added up with an independent area formula. The last
 * test feeds in infinities and other odd numbers and asks only for results of the right form.
 * Shoelace and CoveredArea are the yardsticks shared by these checks.
 */
#include "core/geometry/Geometry.h"
#include "core/geometry/PolygonCut.h"
#include "core/geometry/PolygonMeshes.h"
#include "core/utilities/Hsv.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace larkspur::KavoUtils
{
namespace
{

using testing::ElementsAre;
using Polygon = std::vector<Vec2>;

const Polygon kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// Two prongs, from x = 0 to 2 and from 4 to 6, on a base of height 2.
const Polygon kFork{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};

// Positive for a polygon that runs counter-clockwise.
double Shoelace(const Polygon& polygon)
{
    // The index j trails i and starts at the last corner, which closes the ring. For kSquare the
    // terms add up to 32, so the area is 16. An empty polygon never enters the loop and gives 0.
    double sum = 0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        sum += double{polygon[j].x} * polygon[i].y - double{polygon[i].x} * polygon[j].y;
    return sum / 2;
}

// Adds absolute areas, so overlapping triangles count twice and show up as too large a sum. Points
// with a third coordinate count by x and y alone, and an index outside the points throws.
template <class Point>
double CoveredArea(const std::vector<Point>& points, const std::vector<int>& triangles)
{
    double area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        area += std::abs(Shoelace({points.at(triangles[i]), points.at(triangles[i + 1]), points.at(triangles[i + 2])}));
    return area;
}

// Each piece's area, negative on the right of the cut.
std::vector<double> SidedAreas(const std::optional<std::vector<PolygonPointSet>>& pieces)
{
    // Asking for the value of an absent cut throws, which fails the test. Rounding to thousandths
    // lets the callers compare with whole numbers.
    std::vector<double> areas;
    for (const PolygonPointSet& piece : pieces.value())
        areas.push_back(std::round(Shoelace(piece.Points) * 1000) / 1000 * piece.Side);
    return areas;
}

// Outlines of any shape that do not touch themselves. Half of them have their corners on a coarse grid, so that
// many fall in line with each other and with the cuts.
class RandomPolygonTest : public testing::TestWithParam<bool>
{
protected:
    static constexpr int kRounds = 1000;
    static constexpr double kTolerance = 1e-3;

    Vec2 Point()
    {
        // On the grid the values are the whole numbers 0 to 8, otherwise multiples of 1/1024 below
        // 8. Both are exact in a float and their products exact in a double, so the tests for a
        // zero area below need no tolerance.
        const auto draw = [this] { return GetParam() ? mRandom() % 9 : static_cast<float>(mRandom() % 8192) / 1024; };
        const float x = draw();
        return {x, draw()};
    }

    // Grows a triangle by pulling a new corner out of an edge wherever that touches nothing.
    Polygon Outline()
    {
        Polygon polygon;
        while (polygon.empty() || Shoelace(polygon) == 0)
            polygon = {Point(), Point(), Point()};
        for (int tries = 0; tries < 60; ++tries)
        {
            // The random rotation chooses which edge lies between the last corner and the first;
            // the corner pushed next splits that edge. Taking a rejected corner off again leaves
            // the same outline, merely rotated. Sixty tries give at most 63 corners.
            std::ranges::rotate(polygon, polygon.begin() + mRandom() % polygon.size());
            polygon.push_back(Point());
            if (LastCornerTouches(polygon))
                polygon.pop_back();
        }
        return polygon;
    }

private:
    static bool LastCornerTouches(const Polygon& p)
    {
        const std::size_t last = p.size() - 1;
        // Tells whether two edges that share a corner lie on top of each other. From (0, 0) over
        // (4, 0) back to (2, 0) the area is zero and the dot product 8, a fold. Going on to (6, 0)
        // gives -8, a straight line, which is allowed. Coinciding points give 0 and count as a
        // fold.
        const auto foldsBack = [](Vec2 a, Vec2 corner, Vec2 b) {
            return Shoelace({a, corner, b}) == 0 && glm::dot(a - corner, b - corner) >= 0;
        };
        bool touches = foldsBack(p[last - 2], p[last - 1], p[last]) || foldsBack(p[last - 1], p[last], p[0]) ||
                       foldsBack(p[last], p[0], p[1]);
        // Tests the two new edges against the old ones that share no corner with them. Edges that
        // do share one would meet there in any case, so foldsBack judges those. With four corners,
        // each new edge is tested only against the one opposite.
        for (std::size_t i = 0; i + 2 < last; ++i)
            touches = touches || IsLineSegmentIntersect(p[last - 1], p[last], p[i], p[i + 1]) ||
                      IsLineSegmentIntersect(p[last], p[0], p[i + 1], p[i + 2]);
        return touches;
    }

    // The fixed seed repeats the same outlines on each run, so a round number in a failure message
    // is enough to find the case again.
    std::mt19937 mRandom{1};
};

INSTANTIATE_TEST_SUITE_P(OnAGrid, RandomPolygonTest, testing::Bool());

TEST_P(RandomPolygonTest, TrianglesKeepTheWindingAndAddUpToTheShoelaceArea)
{
    for (int round = 0; round < kRounds; ++round)
    {
        const Polygon polygon = Outline();
        const double area = Shoelace(polygon);
        const std::vector<int> triangles = Polygon2Triangles2D(polygon).value();
        // Triangulating n corners gives n - 2 triangles and so 3n - 6 indices, even where corners
        // lie in line. Flat triangles are therefore accepted by the winding check below.
        ASSERT_EQ(triangles.size(), 3 * polygon.size() - 6);
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            ASSERT_GE(area * Shoelace({polygon[triangles[i]], polygon[triangles[i + 1]], polygon[triangles[i + 2]]}), 0)
                << round;
        ASSERT_NEAR(CoveredArea(polygon, triangles), std::abs(area), kTolerance) << round;
        ASSERT_NEAR(CalcPolygonArea2D(polygon), std::abs(area), kTolerance) << round;
    }
}

TEST_P(RandomPolygonTest, ThePiecesOfACutAddUpToTheWhole)
{
    int cuts = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        const Polygon polygon = Outline();
        const bool rightThrough = round % 2 == 0;
        const Vec2 a = Point();
        const Vec2 b = Point();
        // Lengthens the cut by at least 12 at both ends, more than the diagonal of the 8 by 8
        // area, so that it starts and ends outside. From (0, 0) to (3, 4) the distance is 5 and
        // the factor 3, which adds (9, 12). A whole factor keeps grid points on the grid, and
        // equal points are left alone to avoid dividing by zero.
        const Vec2 beyond = rightThrough && a != b ? (b - a) * std::ceil(12 / glm::distance(a, b)) : Vec2(0);
        const auto pieces = CutPolygon2D(a - beyond, b + beyond, polygon);
        if (!pieces)
            continue;

        ++cuts;
        double area = 0;
        for (const PolygonPointSet& piece : *pieces)
        {
            area += std::abs(Shoelace(piece.Points));
            // Only a cut that runs right through puts each piece wholly on one side. A shorter one
            // may end inside the outline, leaving a piece that reaches across the line.
            for (const Vec2 point : rightThrough ? piece.Points : Polygon())
                ASSERT_GE(Shoelace({a, b, point}) * piece.Side, -kTolerance) << round;
        }
        ASSERT_GE(pieces->size(), 2u) << round;
        ASSERT_NEAR(area, std::abs(Shoelace(polygon)), kTolerance) << round;
    }
    // Rounds in which nothing was cut are skipped above, so this makes sure that enough of them
    // really tested something.
    EXPECT_GT(cuts, kRounds / 2);
}

TEST(GeometryTest, AnglesPointsAndLines)
{
    // Angles are signed, positive counter-clockwise, and opposite directions give -180. A vector
    // as short as 1e-20 gives 0.
    EXPECT_FLOAT_EQ(CalcIncludedAngle2D({1, 0}, {0, 3}), 90);
    EXPECT_FLOAT_EQ(CalcIncludedAngle2D({1, 0}, {1, -1}), -45);
    EXPECT_FLOAT_EQ(CalcIncludedAngle2D({1, 0}, {-1, 0}), -180);
    EXPECT_EQ(CalcIncludedAngle2D({1e-20f, 0}, {0, 1}), 0);

    const PointOnLine foot = ClosestPointOnLine2D({3, 2}, {1, 1}, {1, 5}).value();
    EXPECT_EQ(foot.retPoint, Vec2(1, 2));
    // The distance is signed too: the point lies 2 to the right of the upward line. The next case
    // has its foot exactly on the line's far end, which already counts as none.
    EXPECT_EQ(foot.d, -2);
    EXPECT_FALSE(ClosestPointOnLine2D({3, 5}, {1, 1}, {1, 5}));
    // The result is a cross product, 3 * 2 - 0 * 1, not a distance or a yes or no.
    EXPECT_EQ(IsPointOnLine2D({1, 2}, {0, 0}, {3, 0}), 6);

    EXPECT_TRUE(IsPointInPoly2D({5, 4}, kFork));
    EXPECT_FALSE(IsPointInPoly2D({3, 4}, kFork));
    EXPECT_FALSE(IsPointInPoly2D({0, 0}, {}));

    // An end that merely touches the other segment counts as an intersection. The line
    // intersection further down treats its segments as endless and meets at (2, 3), beyond both.
    EXPECT_TRUE(IsLineSegmentIntersect({0, 0}, {4, 4}, {2, 2}, {5, 0}));
    EXPECT_FALSE(IsLineSegmentIntersect({0, 0}, {4, 4}, {3, 2}, {5, 0}));
    EXPECT_FALSE(IsLineSegmentIntersect({0, 0}, {1, 1}, {2, 2}, {3, 3}));
    EXPECT_EQ(CalcLineIntersection2D({0, 1}, {1, 2}, {5, 0}, {4, 1}), Vec2(2, 3));
    EXPECT_FALSE(std::isfinite(CalcLineIntersection2D({0, 0}, {1, 0}, {0, 1}, {1, 1}).x));
}

TEST(GeometryTest, TrianglesBeginAtTheLeftmostCorner)
{
    EXPECT_THAT(Polygon2Triangles2D(V2sToV3s(kSquare)).value(), ElementsAre(0, 1, 3, 3, 1, 2));
    // The leftmost corner of this dart is the last one, so both triangles start there, and they
    // share the notch at (2, 0).
    EXPECT_THAT(Polygon2Triangles2D(Polygon{{4, -2}, {2, 0}, {4, 2}, {0, 0}}).value(), ElementsAre(3, 0, 1, 3, 1, 2));
    EXPECT_FALSE(Polygon2Triangles2D(Polygon(2)));
    EXPECT_EQ(CalcPolygonArea2D(Polygon(2)), 0);
}

TEST(GeometryTest, ACutTakesOnlyWhatItPassesRightThrough)
{
    // The cut runs to the right, so the base lies on its negative side: 12 plus two stubs of 2
    // make 16. Each prong keeps 2 by 3 above the line.
    EXPECT_THAT(SidedAreas(CutPolygon2D({-1, 3}, {7, 3}, kFork)), ElementsAre(-16, 6, 6));
    // These cuts start on the left prong's edges, inside it or in the gap, so they do not pass
    // through it. It stays with the base, and 16 + 6 makes 22.
    for (const float startX : {0.0f, 1.0f, 2.0f, 3.0f})
        EXPECT_THAT(SidedAreas(CutPolygon2D({startX, 3}, {7, 3}, kFork)), ElementsAre(-22, 6)) << startX;
    EXPECT_FALSE(CutPolygon2D({1, 1}, {9, 1}, kSquare));
    EXPECT_FALSE(CutPolygon2D({-1, 9}, {9, 9}, kSquare));

    // The width of 2 removes a band from y = 3 to 5, which leaves 2 by 1 of each prong above and
    // 16 below. The argument after it is a least area: at 2, the pieces of exactly 2 are dropped.
    EXPECT_THAT(SidedAreas(CutPolygon2D({-1, 4}, {7, 4}, 2, 0, kFork)), ElementsAre(2, 2, -16));
    EXPECT_THAT(SidedAreas(CutPolygon2D({-1, 4}, {7, 4}, 2, 2, kFork)), ElementsAre(-16));
    EXPECT_FALSE(CutPolygon2D({-1, 4}, {7, 4}, 5, 0, kFork));
}

TEST(GeometryTest, CurvesAndSimplerOutlines)
{
    // Two steps give three points. The middle one weighs the corners 1, 3, 3 and 1 eighths, which
    // makes (3, 2). A negative number of steps acts like one.
    EXPECT_THAT(BezierCurve(2, kSquare), ElementsAre(Vec2(0, 0), Vec2(3, 2), Vec2(0, 4)));
    EXPECT_THAT(BezierCurve(-5, kSquare), ElementsAre(Vec2(0, 0), Vec2(0, 4)));
    EXPECT_THAT(BezierCurve(9, Polygon{{1, 2}}), ElementsAre(Vec2(1, 2)));
    EXPECT_THAT(BezierCurve(9, std::nullopt), ElementsAre());
    EXPECT_THROW(BezierCurve(9, Polygon()), std::invalid_argument);
    EXPECT_THROW(BezierCurve(std::numeric_limits<int>::max(), kSquare), std::invalid_argument);

    const std::vector<Vec3> wedge{{0, 0, 7}, {16, 0, 7}, {0, 8, 7}};
    const std::vector<Vec3> round = SmoothingPolygon2D(wedge, 5, 2, false);
    ASSERT_EQ(round.size(), 9u);
    // The amount of 5 is capped, so the bend runs between the middles of both edges, (0, 4) and
    // (8, 0). Its middle point is a quarter of each plus half the corner, (2, 1). The depth of 7
    // is dropped.
    EXPECT_THAT(std::span(round).first(3), ElementsAre(Vec3(0, 4, 0), Vec3(2, 1, 0), Vec3(8, 0, 0)));
    EXPECT_EQ(SmoothingPolygon2D(wedge, 0.5f, 0, true)[1], Vec3(2, 0, 0));

    // Corners in the middle of a straight side go, including the first one, so the result begins
    // at another corner. An outline that is all one line shrinks to a single point.
    EXPECT_THAT(OptimizePolygon2D(Polygon{{2, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 0}}, 0.1f), kSquare);
    EXPECT_THAT(OptimizePolygon2D(Polygon{{1, 1}, {2, 2}, {3, 3}}, 0.1f), ElementsAre(Vec2(1, 1)));
    EXPECT_THAT(OptimizePolygon2D(kFork, 0.1f), kFork);
    EXPECT_THROW(OptimizePolygon2D({}, 0.1f), std::invalid_argument);
}

TEST(GeometryTest, MeshesCoverTheirBands)
{
    for (const bool calcUv : {false, true})
    {
        const PolygonMesh<Vec2> band = CalcPolygonOutlineBorder2D(kSquare, 2, calcUv).value();
        EXPECT_EQ(band.vertices.size(), calcUv ? 16u : 8u);
        // Half of the width falls on each side of the outline, between a square of 6 and one of 2.
        EXPECT_EQ(CoveredArea(band.vertices, band.triangles), 6 * 6 - 2 * 2);
        EXPECT_THAT(std::span(band.vertices).first(2), ElementsAre(Vec2(1, 1), Vec2(-1, -1)));
        EXPECT_EQ(band.uvs.back(), Vec2(calcUv ? 17 : 0.5f, 0));
    }
    EXPECT_FALSE(CalcPolygonOutlineBorder2D(Polygon(2), 2, true));

    const PolygonMesh<Vec3> outline = CalcPolygonOutline(V2sToV3s(kSquare), 1);
    ASSERT_EQ(outline.uvs.size(), 32u);
    // The band itself covers only 32. The pieces overlap at the corners, and CoveredArea counts
    // each of them in full.
    EXPECT_EQ(CoveredArea(outline.vertices, outline.triangles), 4 * 4 + 4 * 8);
    EXPECT_THAT(std::span(outline.vertices).subspan(16, 4),
                ElementsAre(Vec3(0, 1, 0), Vec3(4, 1, 0), Vec3(0, -1, 0), Vec3(4, -1, 0)));

    // Light from above falls on the two upper edges of a diamond.
    const std::vector<Vec3> diamond{{0, -2, 0}, {2, 0, 0}, {0, 2, 0}, {-2, 0, 0}};
    const PolygonMesh<Vec3> lit = CalcPolygonHighlightArea(diamond, {0, -5}, 1).value();
    // Each upper edge is raised by 1 against the light, a slanted strip 2 wide and 1 high. The
    // light's length of 5 plays no part.
    EXPECT_EQ(CoveredArea(lit.vertices, lit.triangles), 4);
    EXPECT_THAT(std::span(lit.vertices).first(4),
                ElementsAre(Vec3(0, 2, 0), Vec3(2, 0, 0), Vec3(2, 1, 0), Vec3(0, 3, 0)));
    EXPECT_EQ(lit.uvs[2], Vec2(0.5f, 1));
    EXPECT_FALSE(CalcPolygonHighlightArea({}, {0, -5}, 1));
}

TEST(GeometryTest, ColoursSurviveTheWayThroughHueAndBack)
{
    for (int i = 0; i < 125; ++i)
    {
        // The digits of i in base 5 choose the three channels in quarters. For 38 they are 3, 2
        // and 1, giving 0.75, 0.5 and 0.25.
        const Color color{i % 5 / 4.0f, i / 5 % 5 / 4.0f, i / 25 / 4.0f, 0.5f};
        const auto [h, s, v] = RGB2HSV(color);
        const Color back = HSV2RGB(h, s, v, 0.5f);
        EXPECT_LT(glm::length(Vec4(back.r - color.r, back.g - color.g, back.b - color.b, back.a - 0.5f)), 1e-5f) << i;
    }
    // Black has no hue, which is marked by -1. Below, a hue of -120 gives the green of 120, not
    // the blue of 240, and saturation and value above 1 are capped.
    EXPECT_EQ(RGB2HSV({0, 0, 0}).h, -1);
    EXPECT_EQ(RGB2HSV({1, 0, 1}).h, 300);
    EXPECT_EQ(HSV2RGB(-120, 1, 1), (Color{0, 1, 0}));
    EXPECT_EQ(HSV2RGB(360, 7, 7), (Color{1, 0, 0}));
}

// Worth most under the sanitizers.
TEST(GeometryTest, NonsenseGivesWellFormedResults)
{
    using Limits = std::numeric_limits<float>;
    const float odd[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(),
                         Limits::max(),       Limits::lowest(),   Limits::denorm_min()};
    std::mt19937 random(1);
    // One number in eight is odd and the rest are 0 to 4, so ordinary, repeated and extreme
    // corners mix in one outline.
    const auto number = [&] { return random() % 8 == 0 ? odd[random() % std::size(odd)] : random() % 5; };
    const auto point = [&] { return Vec2{number(), number()}; };
    for (int round = 0; round < 3000; ++round)
    {
        Polygon polygon(3 + random() % 10);
        std::ranges::generate(polygon, point);
        const std::size_t count = polygon.size();
        const std::vector<int> triangles = Polygon2Triangles2D(polygon).value();
        ASSERT_THAT(triangles, testing::AllOf(testing::SizeIs(3 * count - 6), testing::Each(testing::Lt(count))));
        ASSERT_EQ(SmoothingPolygon2D(V2sToV3s(polygon), number(), 2, true).size(), 3 * count);
        ASSERT_FALSE(OptimizePolygon2D(polygon, number()).empty());
        ASSERT_EQ(CalcPolygonOutlineBorder2D(polygon, number(), true)->triangles.size(), 6 * count);
        ASSERT_EQ(CalcPolygonOutline(V2sToV3s(polygon), number()).triangles.size(), 12 * count);
        // The highlight and the cut may rightly find nothing here, so they only have to return.
        CalcPolygonHighlightArea(V2sToV3s(polygon), point(), number());
        CutPolygon2D(point(), point(), number(), number(), polygon);
        const Hsv hsv = RGB2HSV({number(), number(), number()});
        ASSERT_EQ(HSV2RGB(number(), hsv.s, hsv.v, 0.5f).a, 0.5f);
    }
}

} // namespace
} // namespace larkspur::KavoUtils
