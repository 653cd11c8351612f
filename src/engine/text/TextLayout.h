// A text set in glyphs and broken into lines. Lengths are in ems, so one layout serves every font size.
#pragma once

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine
{

class TextLayout
{
public:
    struct Character
    {
        char32_t code = 0;
        std::optional<Color> color;
        // Null for a tag's characters, control characters and those that no font has: they take no room.
        const Font* font = nullptr;
        Font::Placement placement;
        bool mayStartLine = false;
    };

    struct Line
    {
        std::size_t first = 0;
        std::size_t end = 0;
        // Without the blanks at its end.
        float width = 0;
    };

    // `spacing` is added between the characters.
    void SetText(std::string_view text, bool markup, float spacing);
    const std::vector<Character>& Characters() const { return mCharacters; }

    // Breaks the lines anew; there is always at least one. Returns false when a word had to be split.
    bool Break(float maxWidth);
    const std::vector<Line>& Lines() const { return mLines; }
    float Width() const;

private:
    void PlaceGlyphs(float spacing);
    void FindBreaks();
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Character> mCharacters;
    std::vector<Line> mLines;
};

} // namespace engine
