// What the geometry routines share.
#pragma once

#include "core/Prelude.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace larkspur::plane
{

// In double precision, in which the product of two floats is exact.
inline double Cross(glm::dvec2 a, glm::dvec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Twice the area of the triangle, positive when it runs counter-clockwise.
inline double mult(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c)
{
    return Cross(a - c, b - c);
}

inline Vec2 TurnedLeft(Vec2 vector)
{
    return {-vector.y, vector.x};
}

// Zero for a vector that is too short to have a direction.
template <class Vector>
Vector Normalize(Vector vector)
{
    constexpr float kShortest = 0.00001f;
    const float length = glm::length(vector);
    return length <= kShortest ? Vector(0) : vector / length;
}

// From a line to the left edge of a band of that width along it.
inline Vec2 LeftOffset(Vec2 start, Vec2 end, float width)
{
    return TurnedLeft(Normalize(end - start)) * width * 0.5f;
}

// The neighbours of an entry in a closed ring.
template <class Ring>
const auto& After(const Ring& ring, std::size_t index)
{
    return ring[(index + 1) % ring.size()];
}

template <class Ring>
const auto& Before(const Ring& ring, std::size_t index)
{
    return ring[(index + ring.size() - 1) % ring.size()];
}

// The space that has its origin at the start of a line, x along the line and y to its left.
class LineFrame
{
public:
    LineFrame(Vec2 start, Vec2 end)
        : mOrigin(start), mAlong(start == end ? glm::dvec2(1, 0) : glm::dvec2(end) - mOrigin),
          mLength(glm::length(mAlong))
    {
    }

    Vec2 Local(Vec2 point) const
    {
        const glm::dvec2 offset = glm::dvec2(point) - mOrigin;
        return glm::dvec2(glm::dot(mAlong, offset), Cross(mAlong, offset)) / mLength;
    }

    Vec2 World(glm::dvec2 point) const
    {
        return mOrigin + (mAlong * point.x + glm::dvec2(-mAlong.y, mAlong.x) * point.y) / mLength;
    }

private:
    glm::dvec2 mOrigin;
    glm::dvec2 mAlong; // not normalised, so that a point on the line gets a y of exactly zero
    double mLength;
};

} // namespace larkspur::plane
