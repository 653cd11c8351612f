// Meshes that run along the edges of a polygon.
#pragma once

#include "core/Prelude.h"

namespace larkspur::KavoUtils
{

template <class Point>
struct PolygonMesh
{
    std::vector<Point> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

// A closed band with mitred corners; v is 1 on its left and 0 on its right. With calcUv each edge has four vertices of
// its own, and u is the distance travelled. Nothing for fewer than three points; a straight corner is not finite.
std::optional<PolygonMesh<Vec2>> CalcPolygonOutlineBorder2D(std::span<const Vec2> linePoints, float width, bool calcUv);

// A square on each corner and then a bar along each edge, for a round brush as the texture.
PolygonMesh<Vec3> CalcPolygonOutline(std::span<const Vec3> polygon, float radius);

// A band towards the light on each edge that faces it; v is 0 on the edge. Nothing when no edge does.
std::optional<PolygonMesh<Vec3>> CalcPolygonHighlightArea(std::span<const Vec3> points, Vec2 lightDirection,
                                                          float width);

} // namespace larkspur::KavoUtils
