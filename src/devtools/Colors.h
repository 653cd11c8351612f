// The plain colours with which the tools mark layers and states.
#pragma once

#include "engine/base/Math.h"

namespace larkspur::colors
{

inline constexpr engine::Color kWhite{1, 1, 1};
inline constexpr engine::Color kBlack{0, 0, 0};
inline constexpr engine::Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr engine::Color kRed{1, 0, 0};
inline constexpr engine::Color kGreen{0, 1, 0};
inline constexpr engine::Color kYellow{1, 0.9215686f, 0.01568628f};
inline constexpr engine::Color kMagenta{1, 0, 1};
inline constexpr engine::Color kCyan{0, 1, 1};

} // namespace larkspur::colors
