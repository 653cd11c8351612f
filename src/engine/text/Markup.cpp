#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace engine
{
namespace
{

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kColorNames{{
    {"black", "#000000"},
    {"blue", "#0000FF"},
    {"gray", "#808080"},
    {"green", "#008000"},
    {"orange", "#FFA500"},
    {"purple", "#800080"},
    {"red", "#FF0000"},
    {"white", "#FFFFFF"},
    {"yellow", "#FFFF00"},
}};

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, digits] : kColorNames)
        if (text == name)
            text = digits;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Applies the tag at the front of the text to the open colours and returns its length; 0 when there is no tag.
std::size_t ReadTag(std::u32string_view text, std::vector<Color>& open)
{
    if (text.starts_with(kClose) && !open.empty())
    {
        open.pop_back();
        return kClose.size();
    }
    const std::size_t end = text.starts_with(kOpen) ? text.find(U'>') : text.npos;
    if (end == text.npos)
        return 0;
    const std::optional<Color> color = ParseColor(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
    if (!color)
        return 0;
    open.push_back(*color);
    return end + 1;
}

} // namespace

std::vector<MarkedCharacter> ParseMarkup(std::u32string_view text)
{
    std::vector<MarkedCharacter> characters;
    characters.reserve(text.size());
    std::vector<Color> open;
    std::size_t tagEnd = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (i >= tagEnd)
            tagEnd = i + ReadTag(text.substr(i), open);
        characters.push_back({text[i], i < tagEnd, open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return characters;
}

} // namespace engine
