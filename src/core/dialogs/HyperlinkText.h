// A text whose links, written "<a href=address>words</a>", are blue and open when they are tapped.
#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerEvents.h"
#include "engine/text/Text.h"

namespace larkspur
{

class HyperlinkText : public Text, public PressHandler
{
public:
    struct HyperlinkInfo
    {
        std::string name; // the address
        // The link's words, as characters of the shown text.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // Raised with the address of a tapped link.
    Event<const std::string&> onHrefClick;

    // The text as it is drawn; its links become this component's.
    virtual std::string GetOutputText(std::string_view outputText);
    // The text with its markup.
    const std::string& GetHyperlinkInfo() const { return GetText(); }
    const std::vector<HyperlinkInfo>& Links();
    // One box for each line that the link covers, in local space.
    std::vector<Rect> Boxes(const HyperlinkInfo& link) { return CharacterBoxes(link.first, link.count); }

    void OnHyperlinkTextInfo(const std::string& info);
    void OnPointerClick(const PointerEvent& event) override;

protected:
    std::string ShownText(const std::string& text) override { return GetOutputText(text); }
    void OnEnable() override;
    void OnDisable() override { onHrefClick.Remove(mOpener); }

private:
    std::vector<HyperlinkInfo> m_HrefInfos;
    Subscription mOpener{};
};

} // namespace larkspur
