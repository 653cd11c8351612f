/*
 * Builds triangle meshes that follow a polygon's edges: a mitred band, an outline of squares and
 * bars, and a highlight on the lit side. The band first works out one pair of vertices per corner,
 * then joins the pairs either with shared vertices or with four per edge. The other meshes, and
 * the band with four per edge, append their quads through AddQuad, which keeps vertices, uvs and
 * indices in step. Each call fills a new mesh and leaves its input unchanged.
 */
#include "core/geometry/PolygonMeshes.h"

#include "core/geometry/Geometry.h"
#include "core/geometry/Plane.h"

#include <array>

namespace larkspur::KavoUtils
{

using namespace plane;

namespace
{

// The left and the right edge of a band, and the two triangles between two such pairs of vertices.
constexpr Vec2 kUpUv{0.5f, 1};
constexpr Vec2 kDownUv{0.5f, 0};
constexpr std::array kBandTriangles{0, 1, 2, 1, 2, 3};

// The two ends of the mitre at one corner: up lies on the left of the direction of travel, down on
// the right.
struct BandCorner
{
    Vec2 up;
    Vec2 down;
};

// Where the edges of the bands along ab and bc meet.
BandCorner CalcThreePointsIntersection2D(float width, Vec2 a, Vec2 b, Vec2 c)
{
    // Shifts both edges sideways and intersects the shifted lines. For width 2 and the corner
    // (0,0), (4,0), (4,4), the left lines y = 1 and x = 3 meet at (3,1), the right ones at (5,-1).
    // The sharper the corner, the farther out the points lie, without a limit.
    const auto meet = [&](Vec2 m1, Vec2 m2) { return CalcLineIntersection2D(a + m1, b + m1, b + m2, c + m2); };
    const Vec2 m1 = LeftOffset(a, b, width);
    const Vec2 m2 = LeftOffset(b, c, width);
    return {meet(m1, m2), meet(-m1, -m2)};
}

template <class Point>
void AddQuad(PolygonMesh<Point>& mesh, const std::array<Point, 4>& vertices, const std::array<Vec2, 4>& uvs,
             const std::array<int, 6>& triangles)
{
    // The indices count from the quad's own first vertex, so they must be shifted by the vertex
    // count before the new vertices go in.
    for (const int corner : triangles)
        mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()) + corner);
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
    mesh.uvs.insert(mesh.uvs.end(), uvs.begin(), uvs.end());
}

PolygonMesh<Vec2> PlainBand(std::span<const BandCorner> corners)
{
    PolygonMesh<Vec2> mesh;
    for (const BandCorner& corner : corners)
    {
        mesh.vertices.insert(mesh.vertices.end(), {corner.up, corner.down});
        mesh.uvs.insert(mesh.uvs.end(), {kUpUv, kDownUv});
    }
    // The index of the last corner's upper vertex. Four corners give 8 vertices and a last of 6:
    // the loop joins the pairs at 0, 2, 4 and 6, and the closing quad leads from 6 and 7 back to 0
    // and 1, where adding to first would run past the end. There must be at least one corner.
    const int last = static_cast<int>(mesh.vertices.size()) - 2;
    for (int first = 0; first < last; first += 2)
        for (const int corner : kBandTriangles)
            mesh.triangles.push_back(first + corner);
    mesh.triangles.insert(mesh.triangles.end(), {0, 1, last, 1, last + 1, last});
    return mesh;
}

PolygonMesh<Vec2> TexturedBand(std::span<const BandCorner> corners, std::span<const Vec2> points)
{
    PolygonMesh<Vec2> mesh;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const LineFrame edge(points[i], After(points, i));
        // A mitre vertex is projected onto its edge, so u differs between the two edges that share
        // it, which is why vertices are not shared here. On a square of side 4 with width 2, the
        // inner vertex (3,1) gets u 3 on the first edge and 4 + 1 = 5 on the second.
        const auto uv = [&](Vec2 vertex, float v) { return Vec2(edge.Local(vertex).x + travelled, v); };
        const BandCorner& from = corners[i];
        const BandCorner& to = After(corners, i);
        AddQuad(mesh, {from.up, from.down, to.up, to.down},
                {uv(from.up, 1), uv(from.down, 0), uv(to.up, 1), uv(to.down, 0)}, kBandTriangles);
        travelled += glm::distance(points[i], After(points, i));
    }
    return mesh;
}

} // namespace

std::optional<PolygonMesh<Vec2>> CalcPolygonOutlineBorder2D(std::span<const Vec2> linePoints, float width, bool calcUv)
{
    if (linePoints.size() < 3)
        return std::nullopt;
    std::vector<BandCorner> corners;
    for (std::size_t i = 0; i < linePoints.size(); ++i)
        corners.push_back(
            CalcThreePointsIntersection2D(width, Before(linePoints, i), linePoints[i], After(linePoints, i)));
    return calcUv ? TexturedBand(corners, linePoints) : PlainBand(corners);
}

PolygonMesh<Vec3> CalcPolygonOutline(std::span<const Vec3> polygon, float radius)
{
    PolygonMesh<Vec3> mesh;
    // The squares lie at z 0, while the bars further down keep the z of their corners. The squares
    // come first in the mesh, four vertices for each point.
    for (const Vec2 point : V3sToV2s(polygon))
    {
        const auto corner = [&](float x, float y) { return Vec3(point + Vec2(x, y) * radius, 0); };
        AddQuad(mesh, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)},
                {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, {0, 2, 1, 0, 3, 2});
    }
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vec3 from = polygon[i];
        const Vec3 to = After(polygon, i);
        // Two equal neighbours have no direction, so left becomes zero and their bar has no area,
        // but its four vertices are still added.
        const Vec3 left(TurnedLeft(Normalize(to - from) * radius), 0);
        AddQuad(mesh, {from + left, to + left, from - left, to - left}, {kUpUv, kUpUv, kDownUv, kDownUv},
                {0, 1, 2, 1, 3, 2});
    }
    return mesh;
}

std::optional<PolygonMesh<Vec3>> CalcPolygonHighlightArea(std::span<const Vec3> points, Vec2 lightDirection,
                                                          float width)
{
    constexpr Vec2 kProbe{-0.001f, 0};
    // In this frame the light travels along x, so towards the light is always -x. A zero direction
    // falls back to the world's x axis.
    const LineFrame light(Vec2(0), lightDirection);
    std::vector<Vec2> polygon = V3sToV2s(points);
    for (Vec2& point : polygon)
        point = light.Local(point);

    const auto vertex = [&](Vec2 point, float out) { return Vec3(light.World(point - Vec2(out, 0)), 0); };
    PolygonMesh<Vec3> mesh;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vec2 from = polygon[i];
        const Vec2 to = After(polygon, i);
        // A small step towards the light from the middle of the edge that ends outside shows that
        // the edge faces it, whatever the winding. For light (0,-1), the top edge of a unit square
        // probes y 1.001 and gets a band from y 1 to 1 + width. An edge in the shade of another
        // part of the polygon still gets one.
        if (!IsPointInPoly2D((from + to) * 0.5f + kProbe, polygon))
            AddQuad(mesh, {vertex(to, 0), vertex(from, 0), vertex(from, width), vertex(to, width)},
                    {kDownUv, kDownUv, kUpUv, kUpUv}, {0, 1, 2, 0, 2, 3});
    }
    return mesh.vertices.empty() ? std::nullopt : std::optional(std::move(mesh));
}

} // namespace larkspur::KavoUtils
