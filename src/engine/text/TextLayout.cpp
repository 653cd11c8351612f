/*
 * Sets a text in glyphs and breaks it greedily into lines. SetText fills the characters with
 * colours, fonts and placements and marks where a line may start; Break can then run any number of
 * times for different widths without repeating that work. Each character keeps its entry, even one
 * that takes no room, and the lines are adjoining index ranges over all of them. Width needs the
 * lines of an earlier Break.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine
{
namespace
{

// Chinese typesetting breaks between any two characters, but keeps closing punctuation off the start of a line and
// opening punctuation off its end. A dash or an ellipsis is two characters long and stays whole.
constexpr std::u32string_view kNeverFirst = U"，。、！？；：．）】》」』〉〕］｝〗”’…—～·％,.!?;:)]%";
constexpr std::u32string_view kNeverLast = U"（【《「『〈〔［｛〖“‘([";
// Rounding must not wrap a text in a rectangle that was made to its measure.
constexpr float kWidthTolerance = 0.001f;

bool IsBlank(char32_t code)
{
    return code == U' ' || code == U'\u3000';
}

// Full-width letters and digits make words, as Latin ones do.
bool IsFullWidthAlphanumeric(char32_t code)
{
    return (code >= U'０' && code <= U'９') || (code >= U'Ａ' && code <= U'Ｚ') || (code >= U'ａ' && code <= U'ｚ');
}

// Scripts that are written without blanks, and their punctuation.
bool IsIdeographic(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF && !IsFullWidthAlphanumeric(code)) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // Blanks stay with the word before them, at the end of the line, where they do not count
    // towards its width.
    if (IsBlank(after))
        return false;
    if (IsBlank(before))
        return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    // A hyphen allows a break before a letter but not before a digit, so "-5" stays whole.
    const bool afterHyphen = before == U'-' && after >= U'A';
    return IsIdeographic(before) || IsIdeographic(after) || afterHyphen;
}

} // namespace

void TextLayout::SetText(std::string_view text, bool markup, float spacing)
{
    mCharacters.clear();
    for (const MarkedCharacter& marked : ParseMarkup(DecodeUtf8(text)))
    {
        Character& character = mCharacters.emplace_back();
        // A tab becomes a blank, since control characters get no font and would take no room.
        character.code = marked.code == U'\t' ? U' ' : marked.code;
        if (markup)
            character.color = marked.color;
        if (character.code >= U' ' && !(markup && marked.isTag))
            character.font = Font::For(character.code);
    }
    PlaceGlyphs(spacing);
    FindBreaks();
}

void TextLayout::PlaceGlyphs(float spacing)
{
    std::u32string run;
    for (auto first = mCharacters.begin(); first != mCharacters.end();)
    {
        const Font* font = first->font;
        run.clear();
        for (auto next = first; next != mCharacters.end() && next->font == font; ++next)
            run += next->code;
        if (!font)
        {
            first += std::ssize(run);
            continue;
        }
        // Relies on one placement for each character of the run, as the iterator advances once for
        // each.
        for (Font::Placement placement : font->Place(run))
        {
            if (placement.advance > 0)
            {
                // Half the spacing goes on either side of the glyph. Marks without an advance get
                // none and stay on their letter.
                placement.advance += spacing;
                placement.offset.x += spacing / 2;
            }
            (first++)->placement = placement;
        }
    }
}

void TextLayout::FindBreaks()
{
    char32_t before = 0;
    for (Character& character : mCharacters)
    {
        // Skipped characters leave `before` as it is, so a tag inside a word does not open a break
        // there.
        if (!character.font)
            continue;
        character.mayStartLine = MayBreakBetween(before, character.code);
        before = character.code;
    }
}

bool TextLayout::Break(float maxWidth)
{
    mLines.clear();
    bool wordsAreWhole = true;
    std::size_t first = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < mCharacters.size();)
    {
        const Character& character = mCharacters[i];
        if (character.mayStartLine && width > 0)
            lastBreak = i;
        const float advance = character.placement.advance;
        // The first character with a width is accepted however narrow the limit, so every line
        // makes progress. Blanks may hang over the edge.
        const bool overflows =
            width > 0 && advance > 0 && !IsBlank(character.code) && width + advance > maxWidth + kWidthTolerance;
        if (!overflows && character.code != U'\n')
        {
            width += advance;
            ++i;
            continue;
        }

        // A line break belongs to the line that it ends. On overflow the scan returns to the last
        // break in this line, or else splits the word here. With advances of 1 and a limit of 4,
        // "ab cd" overflows at d, returns to c and gives "ab " and "cd".
        if (!overflows)
            ++i;
        else if (lastBreak > first)
            i = lastBreak;
        else
            wordsAreWhole = false;
        AddLine(first, i);
        first = i;
        width = 0;
    }
    // Added even when empty, so an empty text or one ending in a line break still gets its last
    // line.
    AddLine(first, mCharacters.size());
    return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t first, std::size_t end)
{
    Line& line = mLines.emplace_back(Line{first, end, 0});
    float pen = 0;
    for (std::size_t i = first; i < end; ++i)
    {
        pen += mCharacters[i].placement.advance;
        // Blanks count once something visible follows them; those at the end are left out.
        if (mCharacters[i].font && !IsBlank(mCharacters[i].code))
            line.width = pen;
    }
}

float TextLayout::Width() const
{
    return std::ranges::max(mLines, {}, &Line::width).width;
}

} // namespace engine
