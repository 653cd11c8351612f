#include "engine/text/Markup.h"

#include "engine/base/HtmlColor.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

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
    const std::optional<Color> color = ParseHtmlColor(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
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
