/*
 * Inverts the two axes through the determinant, then chooses the origin that sends the old origin
 * back to zero.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine
{

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    // This also catches infinite, NaN and subnormal determinants.
    if (!std::isnormal(determinant))
        return {Vec2(0), Vec2(0), Vec2(0)};

    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace engine
