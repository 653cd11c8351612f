/*
 * Converts colours to hue, saturation and value and back. Both directions divide the colour circle
 * into six sectors of 60 degrees, and the place within a sector sets the middle channel.
 */
#include "core/utilities/Hsv.h"

#include <algorithm>
#include <cmath>

namespace larkspur::KavoUtils
{
namespace
{

constexpr float kFullTurn = 360;
constexpr float kSectorDegrees = 60;
// Channels that lie closer together than this make a grey, which has no hue.
constexpr float kLeastSpread = 0.001f;

} // namespace

Hsv RGB2HSV(Color color)
{
    const auto [r, g, b, alpha] = color;
    const float max = std::max({r, g, b});
    // Black leaves here because the saturation below divides by the maximum.
    if (max == 0)
        return {-1, 0, 0};

    const float delta = max - std::min({r, g, b});
    float sector = 0;
    // Red, green and blue sit at sectors 0, 2 and 4, and the other two channels shift the hue by
    // up to one sector either way. Channels 1, 0 and 0.5 give -0.5, which is -30 degrees and
    // becomes 330.
    if (delta > kLeastSpread)
        sector = r == max ? (g - b) / delta : g == max ? 2 + (b - r) / delta : 4 + (r - g) / delta;
    return {sector * kSectorDegrees + (sector < 0 ? kFullTurn : 0), delta / max, max};
}

Color HSV2RGB(float h, float s, float v, float alpha)
{
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    if (s == 0)
        return {v, v, v, alpha};

    float sector = 0;
    const float f = std::modf(std::fmod(std::abs(h), kFullTurn) / kSectorDegrees, &sector);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    // A hue that is NaN or infinite leaves a NaN sector, whose cast to int would be undefined, so
    // it takes the default branch along with sector 5.
    switch (std::isnan(sector) ? -1 : static_cast<int>(sector))
    {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

} // namespace larkspur::KavoUtils
