/*
 * Turns colour text into channels from 0 to 1. Names are looked up in a table of hex digits, so
 * both forms end in the same digit parser. Text that fits neither gives an empty result.
 */
#include "engine/base/HtmlColor.h"

#include "engine/base/Strings.h"

#include <charconv>

namespace engine
{
namespace
{

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"aqua", "00FFFF"},   {"black", "000000"},  {"blue", "0000FF"},  {"cyan", "00FFFF"},   {"fuchsia", "FF00FF"},
    {"gray", "808080"},   {"green", "008000"},  {"grey", "808080"},  {"lime", "00FF00"},   {"magenta", "FF00FF"},
    {"maroon", "800000"}, {"navy", "000080"},   {"olive", "808000"}, {"orange", "FFA500"}, {"purple", "800080"},
    {"red", "FF0000"},    {"silver", "C0C0C0"}, {"teal", "008080"},  {"white", "FFFFFF"},  {"yellow", "FFFF00"},
};

std::optional<Color> ParseDigits(std::string_view digits)
{
    // Up to four digits means one per channel, more means two. Five digits give a width of 2 and
    // then fail the length check, which wants 6 or 8.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return std::nullopt;

    // Alpha stays 1 when only three channels are given.
    Vec4 channels(1);
    for (int i = 0; !digits.empty(); ++i, digits.remove_prefix(width))
    {
        unsigned value = 0;
        if (std::from_chars(digits.data(), digits.data() + width, value, 16).ptr != digits.data() + width)
            return std::nullopt;
        // Dividing by the largest value of the width makes short and long forms agree: "8" is 8/15
        // and "88" is 136/255, both about 0.533.
        channels[i] = static_cast<float>(value) / (width == 1 ? 0xF : 0xFF);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

} // namespace

std::optional<Color> ParseHtmlColor(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    const std::string lower = ToLower(text);
    for (const auto& [name, digits] : kNames)
        if (lower == name)
            return ParseDigits(digits);
    return std::nullopt;
}

} // namespace engine
