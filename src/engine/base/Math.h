// Vectors, colours, rectangles and the two-dimensional affine transform. Y points up.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Channels from 0 to 1, not premultiplied.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// Where a space's two axes and its origin lie in another space.
struct Affine
{
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A flattened transform has no inverse; its result then maps every point to zero.
    Affine Inverse() const;
};

template <class T>
T Lerp(const T& from, const T& to, float fraction)
{
    return from + (to - from) * fraction;
}

inline Color Lerp(const Color& from, const Color& to, float fraction)
{
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

} // namespace engine
