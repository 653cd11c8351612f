/*
 * Rewrites text from reading order into drawing order with FriBidi. The text is decoded to code
 * points, since FriBidi works on those, reordered and shaped one line at a time, and encoded
 * again. A text without a right-to-left character skips the shaping.
 */
#include "engine/text/RightToLeft.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{

// Shaping leaves this behind where two letters became one ligature.
constexpr FriBidiChar kFiller = 0xFEFF;

bool IsRightToLeft(char32_t code)
{
    return FRIBIDI_IS_RTL(fribidi_get_bidi_type(code)) != 0;
}

std::u32string ShapeLine(std::u32string_view line)
{
    const std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(line.size());
    // A neutral start lets FriBidi take the line's base direction from its first strongly directed
    // character.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (line.empty() || !fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr))
        return std::u32string(line);

    std::erase(visual, kFiller);
    return {visual.begin(), visual.end()};
}

} // namespace

std::string ShapeRightToLeft(std::string_view text)
{
    const std::u32string decoded = DecodeUtf8(text);
    if (std::ranges::none_of(decoded, IsRightToLeft))
        return std::string(text);

    std::u32string shaped;
    std::u32string_view rest = decoded;
    // Lines are cut at the breaks before shaping, so that reordering cannot carry characters from
    // one line into another.
    for (auto end = rest.find(U'\n'); end != rest.npos; end = rest.find(U'\n'))
    {
        shaped += ShapeLine(rest.substr(0, end)) + U'\n';
        rest.remove_prefix(end + 1);
    }
    return EncodeUtf8(shaped + ShapeLine(rest));
}

} // namespace engine
