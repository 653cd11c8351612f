/*
 * Computes easing curves from one formula per family. Evaluate settles the ends and Linear itself,
 * then uses the position of the value in the enum to find its family and form, and mirrors EaseIn
 * for the other two forms. The order of the enum is therefore part of the arithmetic.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace engine
{
namespace
{

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t)
{
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    const auto arc = [x](float center, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - center) * (x - center);
    };
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// The "in" form of a family; the other two forms are mirrored from it.
float EaseIn(Ease family, float t)
{
    switch (family)
    {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    default: return 1 - BounceOut(1 - t);
    }
}

} // namespace

float Evaluate(Ease ease, float progress)
{
    // The ends are returned outright because some formulas miss them: InExpo would give about
    // 0.001 at 0.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    if (ease == Ease::Linear)
        return progress;

    // OutCubic is 8, so form is 1 and family is 7, InCubic; at progress 0.5 the result is 1 -
    // 0.125 = 0.875.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const Ease family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return EaseIn(family, progress);
    if (form == 1)
        return 1 - EaseIn(family, 1 - progress);
    return progress < 0.5f ? EaseIn(family, 2 * progress) / 2 : 1 - EaseIn(family, 2 - 2 * progress) / 2;
}

} // namespace engine
