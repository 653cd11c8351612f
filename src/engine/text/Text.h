// Live lettering in an object's rectangle. A rectangle without a width never wraps; one without a height sets no limit.
// The mesh has four vertices for each character of the shown text, in order, those of tags and blanks included.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine
{

enum class HorizontalAlign
{
    Left,
    Center,
    Right,
};

constexpr auto EnumNames(HorizontalAlign)
{
    return NamesFrom(0, "left", "center", "right");
}

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom,
};

constexpr auto EnumNames(VerticalAlign)
{
    return NamesFrom(0, "top", "middle", "bottom");
}

// Widths and distances are in ems unless they say otherwise. A transparent colour switches its effect off.
struct TextStyle
{
    static constexpr Color kOff{0, 0, 0, 0};

    float fontSize = 32; // canvas units
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Breaks the lines earlier rather than leave a stub on the last one.
    bool balance = false;
    // Makes the letters smaller, down to minFontSize, until the text fits its rectangle.
    bool shrink = false;
    float minFontSize = 12;
    bool markup = true;
    float lineHeight = 1.22f;
    float letterSpacing = 0;

    // As the width of a stroke along the letters' edges, half of which shows; the outline likewise.
    float thicken = 0.04f;
    Color outline = kOff;
    float outlineWidth = 0.22f;
    // How far below the outline its copy lies.
    float drop = 0.075f;
    Color shadow = kOff;
    Vec2 shadowOffset{0, -0.07f};
    // The letters' colour at the baseline; at the top they have the graphic's.
    Color gradient = kOff;
    // The radius, in canvas units, of the circle that the text arches along; negative sags, 0 is straight.
    float arc = 0;

    bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic
{
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return mStyle; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return mStyle.fontSize; }
    void SetFontSize(float size);
    void SetOutlineColor(engine::Color color);

    // At the full font size: the width without wrapping, and the height when wrapped to the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();
    // As drawn: after shrinking.
    float FittedFontSize();
    int LineCount();
    // Whether the text, as drawn, reaches beyond its rectangle or had to split a word.
    bool Overflows();

    // The boxes, one for each line and in local space, around `count` characters of the shown text from `first` on.
    // Characters are code points, those of tags included.
    std::vector<Rect> CharacterBoxes(std::size_t first, std::size_t count);

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

protected:
    // What is laid out for a text; asked once after each change. A subclass can turn its own markup into colours.
    virtual std::string ShownText(const std::string& text) { return text; }

    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    // Where a character stands: its pen position on the baseline, in local space.
    struct Pen
    {
        Vec2 position;
        std::size_t line;
    };

    void InvalidateLayout();
    TextLayout& Layout();
    float HeightOf(std::size_t lines, float fontSize) const;
    // Breaks the lines for a font size, and returns whether the text then fits.
    bool BreakFor(float fontSize, Vec2 room);
    void Fit(Vec2 room);
    void Balance();
    void PlacePens(const Rect& rect);
    // Adds one quad for each character, grown by a stroke of width `rim`; without a colour, in the letters' own.
    void AddLayer(Mesh& mesh, float rim, Vec2 offset, std::optional<engine::Color> color) const;
    void ApplyGradient(Quad& quad, float baseline) const;
    void Bend(Quad& quad) const;

    std::string mText;
    TextStyle mStyle;
    TextLayout mLayout;
    bool mLayoutIsCurrent = false;
    std::optional<float> mPreferredWidth;
    // The width that it holds for, and the height.
    std::optional<Vec2> mPreferredHeight;

    float mFittedSize = 0;
    bool mFits = true;
    std::vector<Pen> mPens;
    std::size_t mLineCount = 0;
    Vec2 mCenter{0};
    // The shadow and the outline, drawn behind the mesh.
    Mesh mBacking;
};

} // namespace engine
