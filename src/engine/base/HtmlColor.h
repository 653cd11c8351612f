// Colours as the web writes them.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace engine
{

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or one of the basic names such as "red", in either case.
std::optional<Color> ParseHtmlColor(std::string_view text);

} // namespace engine
