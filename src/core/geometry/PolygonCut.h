// Cutting a polygon into pieces.
#pragma once

#include "core/Prelude.h"

namespace larkspur::KavoUtils
{

struct PolygonPointSet
{
    std::vector<Vec2> Points;
    // 1 on the left of the cut, -1 on its right, 0 for a piece that lies all on the line.
    int Side = 0;
};

// Cuts wherever the segment passes right through. Nothing when it does so nowhere.
std::optional<std::vector<PolygonPointSet>> CutPolygon2D(Vec2 start, Vec2 end, std::span<const Vec2> polygon);

// Takes out a strip of that width, and keeps the pieces that are larger than minArea: those on the left first.
// Nothing unless both edges of the strip cut.
std::optional<std::vector<PolygonPointSet>> CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea,
                                                         std::span<const Vec2> polygon);

} // namespace larkspur::KavoUtils
