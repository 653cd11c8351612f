// Cuts quads down to a convex shape. Masks, fills and the iris all work this way, so none of them ends a draw call.
#pragma once

#include "engine/graphics/Mesh.h"

#include <span>

namespace engine
{

// One side of a line.
struct HalfPlane
{
    Vec2 normal{0};
    float offset = 0;

    // What lies to the left of the way from `from` to `to`, with y up.
    static HalfPlane LeftOf(Vec2 from, Vec2 to);
    // The same side of the same line, in the space that `transform` leads to.
    HalfPlane Transformed(const Affine& transform) const;

    // Negative outside.
    float Depth(Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
};

// Appends to `result` what lies inside all the half-planes.
void ClipQuad(const Quad& quad, std::span<const HalfPlane> planes, Mesh& result);
void ClipMesh(const Mesh& mesh, std::span<const HalfPlane> planes, Mesh& result);

} // namespace engine
