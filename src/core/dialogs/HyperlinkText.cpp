/*
 * Turns link markup into blue text and finds the link under a tap. Laying the text out runs
 * GetOutputText, which removes the link tags and records each link's address and character range.
 * A tap is compared with the boxes of those ranges and raises onHrefClick, which opens the address
 * while the component is enabled.
 */
#include "core/dialogs/HyperlinkText.h"

#include "engine/graphics/Canvas.h"
#include "engine/system/AddressOpener.h"
#include "engine/text/Utf8.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kLinkOpen = "<a href=";
constexpr std::string_view kLinkClose = "</a>";
constexpr std::string_view kAddressEnds = "> \t\n\r\f\v";

struct LinkMarkup
{
    std::string_view before;
    std::string_view address;
    std::string_view words;
    std::string_view after;
};

std::optional<LinkMarkup> FirstLink(std::string_view text)
{
    for (std::size_t open = text.find(kLinkOpen); open != text.npos; open = text.find(kLinkOpen, open + 1))
    {
        const std::size_t address = open + kLinkOpen.size();
        const std::size_t addressEnd = text.find_first_of(kAddressEnds, address);
        // Without an end to the address this search starts at npos and finds nothing, so the check
        // below also guards the read of text[addressEnd].
        const std::size_t close = text.find(kLinkClose, addressEnd);
        if (close == text.npos)
            break;
        // An empty address, or one that ends in white space instead of ">", is no link; the search
        // goes on behind this tag's start.
        if (addressEnd == address || text[addressEnd] != '>')
            continue;
        return LinkMarkup{text.substr(0, open), text.substr(address, addressEnd - address),
                          text.substr(addressEnd + 1, close - addressEnd - 1), text.substr(close + kLinkClose.size())};
    }
    return std::nullopt;
}

} // namespace

std::string HyperlinkText::GetOutputText(std::string_view outputText)
{
    m_HrefInfos.clear();
    std::string shown;
    while (const std::optional<LinkMarkup> link = FirstLink(outputText))
    {
        shown.append(link->before).append("<color=blue>");
        // The range counts decoded characters, not bytes, and includes the colour tags: in "See <a
        // href=u>it</a>" the link starts at 4 + 12 = 16 and has 2 characters.
        m_HrefInfos.push_back({std::string(link->address), DecodeUtf8(shown).size(), DecodeUtf8(link->words).size()});
        shown.append(link->words).append("</color>");
        outputText = link->after;
    }
    return shown.append(outputText);
}

const std::vector<HyperlinkText::HyperlinkInfo>& HyperlinkText::Links()
{
    CurrentMesh(); // laying the text out is what finds them
    return m_HrefInfos;
}

void HyperlinkText::OnEnable()
{
    mOpener = onHrefClick.Add(this, &HyperlinkText::OnHyperlinkTextInfo);
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& info)
{
    AddressOpener::Open(info);
}

void HyperlinkText::OnPointerClick(const PointerEvent& event)
{
    if (event.button != PointerButton::Left)
        return;
    const Vec2 point = ScreenToLocal(Object(), event.position);
    for (const HyperlinkInfo& link : Links())
        for (const Rect& box : Boxes(link))
            if (box.Contains(point))
            {
                const std::string address = link.name; // a handler may change the text
                onHrefClick(address);
                // Leaves both loops at once, since the handler may have rebuilt the list they walk
                // through.
                return;
            }
}

} // namespace larkspur
