// How a picture is put onto what lies behind it.
#pragma once

#include "engine/base/Enum.h"

namespace engine
{

enum class Shading
{
    Normal,
    Additive,
    Gray,
    // An iris, for transitions: the picture closes in on the centre as maskIn goes to 1, and opens from it with
    // maskOut.
    Mask,
};

constexpr auto EnumNames(Shading)
{
    return NamesFrom(0, "normal", "additive", "gray", "mask");
}

struct Material
{
    Shading shading = Shading::Normal;
    float maskIn = 0;
    float maskOut = 0;

    bool operator==(const Material&) const = default;
};

} // namespace engine
