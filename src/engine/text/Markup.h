// The markup of texts: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> up to </color>. Tags nest; whatever is not
// such a tag is shown as it stands.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine
{

struct MarkedCharacter
{
    char32_t code = 0;
    bool isTag = false;
    std::optional<Color> color;
};

// One entry for each character, those of the tags included.
std::vector<MarkedCharacter> ParseMarkup(std::u32string_view text);

} // namespace engine
