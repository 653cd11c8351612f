// The toolbox's conversions between a colour and its hue, saturation and value.
#pragma once

#include "core/Prelude.h"

namespace larkspur::KavoUtils
{

struct Hsv
{
    float h = 0; // degrees; -1 for black
    float s = 0;
    float v = 0;
};

Hsv RGB2HSV(Color color);
// A negative hue is mirrored, not wrapped.
Color HSV2RGB(float h, float s, float v, float alpha = 1);

} // namespace larkspur::KavoUtils
