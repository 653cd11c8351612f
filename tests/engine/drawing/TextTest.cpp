/*
 * Checks text from its characters to its pixels. The layout tests break strings at a width in ems
 * and compare the lines; the font and script tests look at glyph bounds, UTF-8 and Arabic shaping;
 * neither needs a scene. The tests built on TextTest show one Text on the canvas and measure its
 * ink or ask it for sizes and boxes. Sizes there are in canvas units, so an em is the font size,
 * and Chinese widths are multiples of the pitch that the font itself reports.
 */
#include "engine/text/Text.h"

#include "DrawingFixture.h"
#include "engine/text/Font.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Utf8.h"

#include <glm/common.hpp>

namespace engine
{
namespace
{

using testing::ElementsAre;

// The width is in ems. Characters without a font, such as line breaks and the letters of a tag
// that was understood, are left out of the result.
std::vector<std::string> LinesOf(std::string_view text, float ems)
{
    TextLayout layout;
    layout.SetText(text, true, 0);
    layout.Break(ems);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines())
    {
        std::u32string shown;
        for (std::size_t i = line.first; i < line.end; ++i)
            if (layout.Characters()[i].font)
                shown += layout.Characters()[i].code;
        lines.push_back(EncodeUtf8(shown));
    }
    return lines;
}

// In ems: every Chinese character takes as much room.
float ChinesePitch()
{
    return Font::For(U'飞')->Place(U"飞").front().advance;
}

class TextTest : public DrawingTest
{
protected:
    // The contents go in through SetText and not through the scene file, so they may hold tags and
    // quotes. A second call replaces the scene, after which the Text returned earlier must not be
    // used.
    Text& ShowText(std::string_view size, std::string_view fields, std::string_view contents)
    {
        Show(fmt::format(R"(<Object name="text" size="{}"><Text {}/></Object>)", size, fields));
        Text& text = Named("text").Get<Text>();
        text.SetText(contents);
        Redraw();
        return text;
    }

    // The box around the pixels of that colour, in canvas units.
    Rect Ink(Pixel color) const
    {
        // Starts inside out, so the first matching pixel sets both corners. If none matches, the
        // box stays inverted, with a negative size.
        Rect box{Vec2(100), Vec2(-100)};
        for (int y = -100; y < 100; ++y)
            for (int x = -100; x < 100; ++x)
                if (At(x, y) == color)
                    box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
        return box;
    }
};

TEST(TextLayoutTest, BreaksLines)
{
    // An empty text still has one line.
    EXPECT_THAT(LinesOf("", 5), ElementsAre(""));
    // The space at a break stays at the end of its line.
    EXPECT_THAT(LinesOf("one two three", 4.5f), ElementsAre("one two ", "three"));
    EXPECT_THAT(LinesOf("a\n\nb", 9), ElementsAre("a", "", "b"));
    EXPECT_THAT(LinesOf("well-known", 3.6f), ElementsAre("well-", "known"));
    EXPECT_THAT(LinesOf("mmmmm", 2), ElementsAre("mm", "mm", "m"));
    // Even a line too narrow for a single character takes one, or breaking would not get ahead.
    EXPECT_THAT(LinesOf("ab", 0.01f), ElementsAre("a", "b"));
    EXPECT_THAT(LinesOf("one <color=red>two</color>", 4.5f), ElementsAre("one two"));
    // Closing tags that were not opened, tags left open and malformed colours are shown as plain
    // text.
    EXPECT_THAT(LinesOf("<b></color><color=#12>", 99), ElementsAre("<b></color><color=#12>"));
}

// Chinese breaks between any two characters, but a line neither starts with closing punctuation nor ends with opening
// punctuation, and a run of letters or digits stays whole.
TEST(TextLayoutTest, BreaksChineseByItsRules)
{
    const auto joined = [](std::string_view text, float ems) {
        std::string lines;
        for (const std::string& line : LinesOf(text, ems))
            lines += (lines.empty() ? "" : "|") + line;
        return lines;
    };
    for (const char32_t code : std::u32string_view(U"。，、！？：；．）」』》〉】…—”"))
    {
        const std::string closing = EncodeUtf8(std::u32string(1, code));
        // Three characters fit into 3.5 ems, so the mark would start the second line. It must take
        // the character before it along.
        EXPECT_EQ(joined("飞燕草" + closing + "小", 3.5f), "飞燕|草" + closing + "小") << "starts a line: " << closing;
    }
    for (const char32_t code : std::u32string_view(U"（「『《〈【“"))
    {
        const std::string opening = EncodeUtf8(std::u32string(1, code));
        // Here the mark would be the third on its line and so end it; it moves down to what it
        // opens.
        EXPECT_EQ(joined("飞燕" + opening + "草", 3.5f), "飞燕|" + opening + "草") << "ends a line: " << opening;
    }

    // In the last case the full-width digits would fit only in part after the first character, so
    // the run moves down whole and leaves that character alone.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"飞燕草小屋", "飞燕草|小屋"},      {"飞燕草。」小屋", "飞燕|草。」|小屋"}, {"飞燕草——小屋", "飞燕|草——|小屋"},
        {"飞燕草……小屋", "飞燕|草……小|屋"}, {"飞燕（草）", "飞燕|（草）"},          {"用Wi-Fi玩", "用Wi-Fi|玩"},
        {"第12关开始", "第12关|开始"},      {"得1200金币", "得1200|金币"},          {"得１２３金", "得|１２３|金"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(joined(text, 3.5f), lines) << text << " became " << joined(text, 3.5f);
}

TEST(TextLayoutTest, KernsPairs)
{
    const auto width = [](std::string_view text) {
        TextLayout layout;
        layout.SetText(text, false, 0);
        layout.Break(99);
        return layout.Width();
    };
    // Compared with the two letters laid out apart, the pair must be closer by more than a
    // hundredth of an em.
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.01f);
}

// The Chinese font has only a regular weight, so it is drawn bolder, to match the lettering.
TEST(FontTest, ChineseIsEmboldenedWithinItsAdvanceAndKeepsItsGapsOpen)
{
    const auto placed = [](char32_t code) {
        const Font& font = *Font::For(code);
        const Font::Placement placement = font.Place(std::u32string(1, code)).front();
        Font::Bounds ink = font.InkBounds(placement.glyph);
        // Moves the ink from the glyph's own origin to where it is drawn, so that it can be
        // compared with the advance.
        ink.min += placement.offset;
        ink.max += placement.offset;
        return std::tuple(&font, placement, ink);
    };
    // The one stroke of 一 is as high as its ink, and the stem of l as wide.
    const auto [han, bar, barInk] = placed(U'一');
    const auto [latin, stem, stemInk] = placed(U'l');
    EXPECT_GT(barInk.max.y - barInk.min.y, 0.9f * (stemInk.max.x - stemInk.min.x));

    for (const char32_t code : std::u32string_view(U"一国都机。、"))
    {
        const auto [font, placement, ink] = placed(code);
        // Ink between 0 and the advance cannot run into the neighbouring characters, however bold
        // it is made.
        EXPECT_GE(ink.min.x, 0) << EncodeUtf8(std::u32string(1, code));
        EXPECT_LE(ink.max.x, placement.advance) << EncodeUtf8(std::u32string(1, code));
    }

    // A character of many strokes, evenly emboldened, would fill up most of its box.
    for (const char32_t code : std::u32string_view(U"蕾囊"))
    {
        constexpr int kSize = 100;
        const auto [font, placement, ink] = placed(code);
        const Bitmap bitmap = font->Rasterize(placement.glyph, kSize, 0, {kSize, kSize}, {0, kSize * 0.88f});
        // A pixel counts as ink when it is more than half covered. The box is scaled from ems to
        // the same pixels, so the quotient is the filled share.
        const float inked = std::ranges::count_if(bitmap.pixels, [](Pixel pixel) { return pixel.a > 127; });
        const glm::vec2 box = (ink.max - ink.min) * static_cast<float>(kSize);
        EXPECT_LT(inked / (box.x * box.y), 0.7f) << EncodeUtf8(std::u32string(1, code));
    }
}

TEST(ScriptTest, Utf8SurvivesARoundTripAndDamage)
{
    // One character for each length of UTF-8, from one byte to four.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé飞😀")), "aé飞😀");
    // A sequence cut short gives one replacement character and does not swallow the x after it.
    // The overlong C0 80 gives one as well, and so does FF.
    EXPECT_EQ(DecodeUtf8("\xE9\xA3x\xC0\x80\xFF"), U"\uFFFDx\uFFFD\uFFFD");
}

TEST(ScriptTest, ArabicIsJoinedAndReorderedLineByLine)
{
    EXPECT_EQ(ShapeRightToLeft("Level (12) 飞燕草"), "Level (12) 飞燕草");
    const std::string shaped = ShapeRightToLeft("\u0633\u0644\u0627\u0645 12\nok");
    // The first line is in the order of display: the number, with its digits unchanged, then the
    // letters from last to first, with lam and alef merged into one form. The second line stays as
    // it was.
    EXPECT_EQ(shaped, "12 \uFEE1\uFEFC\uFEB3\nok");
    // A character that no font has is listed once, though it occurs twice.
    EXPECT_EQ(MissingGlyphs(shaped + "飞é\U0010FFFD\U0010FFFD"), U"\U0010FFFD");
}

TEST_F(TextTest, AlignsItsInk)
{
    ShowText("160 160", R"(fontSize="60")", "H");
    EXPECT_NEAR(Ink(kWhite).Center().x, 0, 1);
    EXPECT_NEAR(Ink(kWhite).Center().y, 0, 1);
    EXPECT_NEAR(Ink(kWhite).Size().y, 43, 2);

    // The trailing space must not push the ink away from the right edge, which lies at 80.
    ShowText("160 160", R"(fontSize="60" align="right" verticalAlign="top")", "H ");
    EXPECT_NEAR(Ink(kWhite).max.x, 76, 3);
    EXPECT_NEAR(Ink(kWhite).max.y, 65, 3);
}

TEST_F(TextTest, OutlineSurroundsColouredLettersInOneDrawCall)
{
    ShowText("0 0", R"(fontSize="100" outline="#0000FF" drop="0.1" color="#00FF00")", "I<color=#FF0000>I</color>");
    EXPECT_LT(Ink(kGreen).max.x, Ink(kRed).min.x);
    EXPECT_NEAR(Ink(kBlue).max.y - Ink(kRed).max.y, 9, 1);
    // The outline reaches 9 units beyond the letters above but 19 below: the drop adds 0.1 of the
    // font size of 100.
    EXPECT_NEAR(Ink(kRed).min.y - Ink(kBlue).min.y, 19, 1);
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(TextTest, ShrinksToFitRatherThanSplitAWord)
{
    EXPECT_TRUE(ShowText("120 200", R"(fontSize="60")", "Larkspur").Overflows());

    Text& text = ShowText("120 200", R"(fontSize="60" shrink="true")", "Larkspur");
    EXPECT_FALSE(text.Overflows());
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(Ink(kWhite).Size().x, 115, 5);
    // The fitted size is worked out anew for each text, so a short one returns to the full 60.
    text.SetText("Hi");
    EXPECT_EQ(text.FittedFontSize(), 60);
}

TEST_F(TextTest, BalancingLengthensAStubButAddsNoLine)
{
    const auto widthOf = [&](std::string_view fields, std::string_view contents) {
        Text& text = ShowText("170 200", fields, contents);
        EXPECT_EQ(text.LineCount(), 2);
        return text.CharacterBoxes(0, DecodeUtf8(contents).size()).front().Size().x;
    };
    // 170 units hold 8.5 ems, so eight of the nine characters fill the first line and one is left
    // over. Balanced, they split into six and three.
    EXPECT_NEAR(widthOf(R"(fontSize="20")", "飞燕草小屋在海边上"), 8 * 20 * ChinesePitch(), 1);
    EXPECT_NEAR(widthOf(R"(fontSize="20" balance="true")", "飞燕草小屋在海边上"), 6 * 20 * ChinesePitch(), 1);
    const float unbreakable = widthOf(R"(fontSize="26")", "Guesthouse is");
    // The only break without splitting a word is the one already used, so balancing must change
    // nothing.
    EXPECT_EQ(widthOf(R"(fontSize="26" balance="true")", "Guesthouse is"), unbreakable);
}

TEST_F(TextTest, PreferredHeightFollowsTextAndWidth)
{
    Text& text = ShowText("65 10", R"(fontSize="20" lineHeight="1.5")", "飞燕草小屋");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 5 * 20 * ChinesePitch());
    // 65 units hold three characters of 20, so five need two lines of 20 * 1.5 = 30. At 110 all
    // five fit on one line.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 60);
    text.Object().SetSize({110, 10});
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 30);
    text.SetText("a\nb\nc");
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 90);
}

TEST_F(TextTest, EveryCharacterHasFourVerticesAndARangeHasABoxForEachLine)
{
    const std::string contents = "飞<color=blue>燕草小</color>屋\U0010FFFD";
    Text& text = ShowText("65 60", R"(fontSize="20" lineHeight="1.5" align="left" outline="#000000" outlineWidth="0")",
                          contents);
    // Characters of tags and those without a glyph have vertices too, so the vertices of character
    // i start at 4 * i.
    EXPECT_EQ(text.CurrentMesh().VertexCount(), 4 * DecodeUtf8(contents).size());
    const float left = -32.5f;
    const float pitch = 20 * ChinesePitch();
    // Indices count the tag: 飞 is 0, the 12 characters of the tag are 1 to 12, and 燕草小 are 13 to
    // 15. Three fit on a line, so the range covers the second and third places of the first line
    // and the first place of the next.
    EXPECT_THAT(text.CharacterBoxes(13, 3),
                ElementsAre(Rect{{left + pitch, 0}, {left + 3 * pitch, 30}}, Rect{{left, -30}, {left + pitch, 0}}));
    EXPECT_THAT(text.CharacterBoxes(99, 3), testing::IsEmpty());
}

} // namespace
} // namespace engine
