// What graphics and renderers draw: quads, in drawing order, each with a picture or a plain colour.
#pragma once

#include "engine/graphics/Picture.h"

#include <array>
#include <vector>

namespace engine
{

class Sprite;

struct Vertex
{
    Vec2 position{0};
    // From (0, 0) at the picture's top left to (1, 1).
    Vec2 uv{0};
    Color color;
};

struct Quad
{
    // Lower left, upper left, upper right, lower right. A triangle repeats its last corner.
    std::array<Vertex, 4> corners;
    // Null for a plain colour.
    const Picture* picture = nullptr;
    // Mesh units for one of the picture's own units; it decides how fine a version of the picture is used.
    float scale = 1;
};

struct Mesh
{
    std::vector<Quad> quads;

    void Clear() { quads.clear(); }
    std::size_t VertexCount() const { return quads.size() * 4; }
    const Vertex& VertexAt(std::size_t index) const { return quads[index / 4].corners[index % 4]; }
    // The box around all vertices; empty without any.
    Rect Bounds() const;

    // A plain colour, or a whole picture.
    Quad& AddQuad(const Rect& rect, Color color, const Picture* picture = nullptr, float scale = 1);
    // Stretched over the rectangle.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    // Turned counter-clockwise about its centre.
    void AddSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color);
    // The borders keep their size, times `borderScale`, unless the rectangle is too small for them.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
};

} // namespace engine
