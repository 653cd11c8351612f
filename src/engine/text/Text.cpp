/*
 * Turns a string and its style into quads, one for each character, and keeps the measurements that
 * belong to them. BuildMesh fits the font size and breaks the lines, places a pen for each
 * character, then adds the layers from those pens: shadow and outline to the backing, the letters
 * to the mesh. The layout is in ems and is set anew only after a change of text or style; a new
 * font size just breaks its lines again. Measuring shares that layout with drawing, so its lines
 * may be others than those drawn. Whatever concerns the drawn text comes from the fitted size, the
 * line count and the pens.
 */
#include "engine/text/Text.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/Glyph.h"

#include <glm/common.hpp>

#include <cmath>
#include <limits>

namespace engine
{
namespace
{

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A line is centred on its capitals, which is where the eye puts its middle; Chinese characters agree.
constexpr float kCapHeight = 0.7f;
constexpr float kShrinkStep = 0.96f;
// Outlined letters stand a little further apart, or their outlines would run into the next letter.
constexpr float kSpacingPerOutline = 0.14f;

float Limit(float side)
{
    return side > 0 ? side : kUnlimited;
}

// 0 for left or top, 1 for right or bottom.
template <class Align>
float Fraction(Align align)
{
    return static_cast<float>(align) / 2;
}

} // namespace

void Text::SetText(std::string_view text)
{
    if (mText == text)
        return;
    mText = text;
    InvalidateLayout();
}

void Text::SetStyle(const TextStyle& style)
{
    // The new style is stored either way; only a difference from the old one discards the layout.
    if (std::exchange(mStyle, style) != style)
        InvalidateLayout();
}

void Text::SetFontSize(float size)
{
    TextStyle style = mStyle;
    style.fontSize = size;
    SetStyle(style);
}

void Text::SetOutlineColor(engine::Color color)
{
    TextStyle style = mStyle;
    style.outline = color;
    SetStyle(style);
}

float Text::PreferredWidth()
{
    if (!mPreferredWidth)
    {
        // A room of zero counts as unlimited, so only line breaks in the text itself end a line
        // here.
        BreakFor(mStyle.fontSize, Vec2(0));
        mPreferredWidth = mLayout.Width() * mStyle.fontSize;
    }
    return *mPreferredWidth;
}

float Text::PreferredHeight()
{
    const float width = Object().Size().x;
    // The height depends on the wrapping width alone, so a change of the rectangle's height keeps
    // the stored value.
    if (!mPreferredHeight || mPreferredHeight->x != width)
    {
        BreakFor(mStyle.fontSize, {width, 0});
        mPreferredHeight = Vec2(width, HeightOf(mLayout.Lines().size(), mStyle.fontSize));
    }
    return mPreferredHeight->y;
}

float Text::FittedFontSize()
{
    // Brings the mesh up to date first, because the fitted size is a by-product of building it.
    CurrentMesh();
    return mFittedSize;
}

int Text::LineCount()
{
    CurrentMesh();
    return static_cast<int>(mLineCount);
}

bool Text::Overflows()
{
    CurrentMesh();
    return !mFits;
}

std::vector<Rect> Text::CharacterBoxes(std::size_t first, std::size_t count)
{
    CurrentMesh();
    std::vector<Rect> boxes;
    std::size_t line = 0;
    const float halfLine = HeightOf(1, mFittedSize) / 2;
    for (std::size_t i = first; i < mPens.size() && i - first < count; ++i)
    {
        const float advance = mLayout.Characters()[i].placement.advance * mFittedSize;
        // Tags, line breaks and combining marks have no advance and would add nothing to a box.
        if (advance <= 0)
            continue;
        // The box is centred on half the capitals' height, as the line itself is, and is one line
        // height tall.
        const Vec2 middle = mPens[i].position + Vec2(0, kCapHeight / 2 * mFittedSize);
        if (boxes.empty() || mPens[i].line != line)
            boxes.push_back({middle - Vec2(0, halfLine), {}});
        // The box grows to the right with each further character on the same line; its left edge
        // stays at the first one.
        boxes.back().max = middle + Vec2(advance, halfLine);
        line = mPens[i].line;
    }
    return boxes;
}

void Text::Draw(Painter& painter)
{
    CurrentMesh();
    // The copies overlap, so they have to fade faster than the letters for the whole to look evenly faded.
    const float alpha = Tint().a * Alpha();
    const float fade = alpha * painter.GroupAlpha();
    // With an alpha of 0.5 and a group alpha of 1, fade is 0.5 and the backing gets 0.5 * 0.5 *
    // 0.5 = 0.125. At full opacity it stays at 1.
    painter.Draw(mBacking, painter.ObjectToWorld(), Material(), Tint().WithAlpha(alpha * fade * fade));
    Graphic::Draw(painter);
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", mText);
    fields("fontSize", mStyle.fontSize);
    fields("align", mStyle.align);
    fields("verticalAlign", mStyle.verticalAlign);
    fields("wrap", mStyle.wrap);
    fields("balance", mStyle.balance);
    fields("shrink", mStyle.shrink);
    fields("minFontSize", mStyle.minFontSize);
    fields("markup", mStyle.markup);
    fields("lineHeight", mStyle.lineHeight);
    fields("letterSpacing", mStyle.letterSpacing);
    fields("thicken", mStyle.thicken);
    fields("outline", mStyle.outline);
    fields("outlineWidth", mStyle.outlineWidth);
    fields("drop", mStyle.drop);
    fields("shadow", mStyle.shadow);
    fields("shadowOffset", mStyle.shadowOffset);
    fields("gradient", mStyle.gradient);
    fields("arc", mStyle.arc);
}

void Text::InvalidateLayout()
{
    mLayoutIsCurrent = false;
    mPreferredWidth.reset();
    mPreferredHeight.reset();
    InvalidateMesh();
}

TextLayout& Text::Layout()
{
    if (!mLayoutIsCurrent)
    {
        // An outline of 0.22 ems adds 0.22 * 0.14, about 0.03 ems, between the letters.
        const float outlineSpacing = mStyle.outline.a > 0 ? mStyle.outlineWidth * kSpacingPerOutline : 0;
        mLayout.SetText(ShownText(mText), mStyle.markup, mStyle.letterSpacing + outlineSpacing);
        mLayoutIsCurrent = true;
    }
    return mLayout;
}

float Text::HeightOf(std::size_t lines, float fontSize) const
{
    return static_cast<float>(lines) * mStyle.lineHeight * fontSize;
}

bool Text::BreakFor(float fontSize, Vec2 room)
{
    constexpr float kTolerance = 0.1f;
    // The layout measures in ems, so the room is divided by the font size: 320 units at size 32
    // are 10 ems.
    const bool wordsAreWhole = Layout().Break(mStyle.wrap ? Limit(room.x) / fontSize : kUnlimited);
    // The leading above the first line and below the last may stick out.
    const float height = HeightOf(mLayout.Lines().size() - 1, fontSize) + fontSize;
    // The width is tested even after wrapping, since without wrap, or with a character wider than
    // the room, a line can still be too long. Two lines at size 32 with a line height of 1.22
    // count as 39.04 + 32 = 71.04 units high.
    return wordsAreWhole && mLayout.Width() * fontSize <= Limit(room.x) + kTolerance &&
           height <= Limit(room.y) + kTolerance;
}

void Text::Fit(Vec2 room)
{
    // The floor of 1 keeps the size above zero while shrinking, whatever the style's minimum is.
    const float smallest = std::max(mStyle.minFontSize, 1.0f);
    mFittedSize = mStyle.fontSize;
    mFits = BreakFor(mFittedSize, room);
    while (!mFits && mStyle.shrink && mFittedSize > smallest)
    {
        // Size 32 goes to 30.72, then about 29.49, and so on; the last step lands exactly on the
        // smallest size, which ends the loop even if the text still does not fit.
        mFittedSize = std::max(mFittedSize * kShrinkStep, smallest);
        mFits = BreakFor(mFittedSize, room);
    }
    // Kept apart from the layout, because a later measurement may break the lines differently.
    mLineCount = mLayout.Lines().size();
    if (mStyle.balance && mStyle.wrap && mFits)
        Balance();
}

void Text::Balance()
{
    constexpr float kLeastShare = 0.4f; // of the widest line
    constexpr float kNarrowing = 0.05f;
    // A single line is its own widest and an empty text has width 0, so neither enters the loop.
    while (mLayout.Lines().back().width < mLayout.Width() * kLeastShare)
    {
        const float width = mLayout.Width();
        // A narrower setting counts only if it splits no word, adds no line and really is
        // narrower; the last condition also makes the loop end.
        if (mLayout.Break(width - kNarrowing) && mLayout.Lines().size() == mLineCount && mLayout.Width() < width)
            continue;
        // The attempt failed and has already replaced the lines, so they are broken again at the
        // last good width, with half a step to spare.
        mLayout.Break(width + kNarrowing / 2);
        return;
    }
}

void Text::PlacePens(const Rect& rect)
{
    const float height = HeightOf(mLineCount, mFittedSize);
    // With y pointing up, a block 40 high in a rectangle 100 high starts 0, 30 or 60 below the top
    // edge. A block that is too tall gives a negative difference and sticks out by the same
    // shares.
    const float top = rect.max.y - (rect.Size().y - height) * Fraction(mStyle.verticalAlign);
    mCenter = {rect.Center().x, top - height / 2};
    mPens.clear();
    for (std::size_t index = 0; index < mLineCount; ++index)
    {
        const TextLayout::Line& line = mLayout.Lines()[index];
        // The baseline lies (1.22 + 0.7) / 2 = 0.96 ems below the line's top. The capitals then
        // reach from 0.26 to 0.96, and their middle, 0.61, is that of the line.
        Vec2 pen(rect.min.x + (rect.Size().x - line.width * mFittedSize) * Fraction(mStyle.align),
                 top - HeightOf(index, mFittedSize) - (mStyle.lineHeight + kCapHeight) / 2 * mFittedSize);
        for (std::size_t i = line.first; i < line.end; ++i)
        {
            // The lines follow one another without gaps, so a pen's index is also its character's
            // index in the layout.
            mPens.push_back({pen, index});
            pen.x += mLayout.Characters()[i].placement.advance * mFittedSize;
        }
    }
}

void Text::BuildMesh(Mesh& mesh, const Rect& rect)
{
    // Sizes and lines must be settled before the pens, and the pens before any layer.
    Fit(rect.Size());
    PlacePens(rect);

    const bool outlined = mStyle.outline.a > 0;
    // AddLayer adds the thickening to the rim again, so it is taken off here: the outline's width
    // counts from the letters' unthickened edge.
    const float rim = outlined ? std::max(mStyle.outlineWidth - mStyle.thicken, 0.0f) : 0;
    const Vec2 drop(0, outlined ? -mStyle.drop : 0);
    mBacking.Clear();
    // Layers go from back to front: shadow, dropped copy, outline. The shadow falls from the
    // dropped copy, hence the sum of both offsets.
    if (mStyle.shadow.a > 0)
        AddLayer(mBacking, rim, drop + mStyle.shadowOffset, mStyle.shadow);
    if (drop.y != 0)
        AddLayer(mBacking, rim, drop, mStyle.outline);
    if (outlined)
        AddLayer(mBacking, rim, Vec2(0), mStyle.outline);
    AddLayer(mesh, 0, Vec2(0), std::nullopt);
}

void Text::AddLayer(Mesh& mesh, float rim, Vec2 offset, std::optional<engine::Color> color) const
{
    for (std::size_t i = 0; i < mPens.size(); ++i)
    {
        const TextLayout::Character& character = mLayout.Characters()[i];
        const Vec2 pen = mPens[i].position;
        const Font* font = character.font;
        const Glyph* glyph =
            font ? &Glyph::Get(*font, character.placement.glyph, (mStyle.thicken * font->ThickeningShare() + rim) / 2)
                 : nullptr;
        if (!glyph || !glyph->HasInk())
        {
            // An empty quad keeps the count at four vertices for each character, so that vertices
            // can be found by character index.
            mesh.AddQuad({pen, pen}, VertexColor());
            continue;
        }

        const Vec2 origin = pen + character.placement.offset * mFittedSize;
        const Rect box{origin + glyph->Box().min * mFittedSize, origin + glyph->Box().max * mFittedSize};
        Quad& quad = mesh.AddQuad(box, color.value_or(character.color.value_or(VertexColor())), glyph, mFittedSize);
        // Only letters without a colour of their own, from layer or markup, take the gradient. It
        // must come before bending, while heights still count from a straight baseline.
        if (!color && !character.color && mStyle.gradient.a > 0)
            ApplyGradient(quad, pen.y);
        // The offset follows the bending, so that shadow and drop point the same way under every
        // letter of an arc.
        Bend(quad);
        for (Vertex& corner : quad.corners)
            corner.position += offset * mFittedSize;
    }
}

void Text::ApplyGradient(Quad& quad, float baseline) const
{
    for (Vertex& corner : quad.corners)
    {
        // 0 at the baseline and 1 at the capitals' top; descenders and taller parts are clamped to
        // the end colours.
        const float height = (corner.position.y - baseline) / (kCapHeight * mFittedSize);
        corner.color = Lerp(mStyle.gradient, VertexColor(), glm::clamp(height, 0.0f, 1.0f));
    }
}

// Each letter turns as a whole, as on a ribbon, so that none is distorted.
void Text::Bend(Quad& quad) const
{
    if (mStyle.arc == 0)
        return;
    const float x = (quad.corners[0].position.x + quad.corners[2].position.x) / 2;
    // Distance along the line becomes arc length: 100 units right of the centre on a radius of 400
    // turn the letter by 0.25 radians.
    const float angle = (x - mCenter.x) / mStyle.arc;
    const Vec2 up(std::sin(angle), std::cos(angle));
    // The circle's centre lies one radius below mCenter, so the middle of the text stays put. In
    // the same example the letter's foot moves to about 99 right and 12 down.
    const Affine turn{{up.y, -up.x}, up, mCenter + (up - Vec2(0, 1)) * mStyle.arc};
    for (Vertex& corner : quad.corners)
        corner.position = turn.Apply(corner.position - Vec2(x, mCenter.y));
}

} // namespace engine
