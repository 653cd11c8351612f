#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace engine
{
namespace
{

struct FontFile
{
    const char* path;
    float thickeningShare;
    // How much wider, in ems, its strokes are drawn at most: a font with only a regular weight is brought near the
    // lettering's bold. Glyphs of many strokes get less, so that their gaps stay open.
    float embolden = 0;
};

constexpr std::array kFallbackChain{
    FontFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 1.0f},
    FontFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.65f, 0.05f},
    FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0.3f},
};

// Where a Chinese character's strokes lie, as a share of the em square.
constexpr float kFaceArea = 0.8f;
// In ems: so narrow a gap between strokes takes no emboldening.
constexpr float kNarrowestGap = 0.05f;
// How much of the rest of a typical gap the emboldening may fill.
constexpr float kGapShare = 0.6f;
// How much of the most emboldening every advance grows by. Chinese keeps an even pitch, and a glyph that would reach
// past its own room grows less sideways.
constexpr float kWideningShare = 0.4f;

// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
// A curve is followed in straight pieces of about this many pixels.
constexpr float kPieceLength = 2.5f;

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Finds, for every pixel near an outline, its distance to it. Growing a glyph by distance gives round joins and,
// unlike stroking, has no trouble with curves tighter than the stroke is wide.
class DistanceField
{
public:
    DistanceField(FT_Outline& outline, glm::ivec2 size, float reach)
        : mSize(size), mReach(reach), mSquared(static_cast<std::size_t>(size.x) * size.y, reach * reach)
    {
        const FT_Outline_Funcs steps{
            [](const FT_Vector* to, void* self) {
                static_cast<DistanceField*>(self)->mPen = ToPixels(to);
                return 0;
            },
            [](const FT_Vector* to, void* self) {
                static_cast<DistanceField*>(self)->LineTo(ToPixels(to));
                return 0;
            },
            [](const FT_Vector* control, const FT_Vector* to, void* self) {
                auto& field = *static_cast<DistanceField*>(self);
                const glm::vec2 middle = ToPixels(control);
                field.CurveTo(glm::mix(field.mPen, middle, 2.0f / 3), glm::mix(ToPixels(to), middle, 2.0f / 3),
                              ToPixels(to));
                return 0;
            },
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
                static_cast<DistanceField*>(self)->CurveTo(ToPixels(first), ToPixels(second), ToPixels(to));
                return 0;
            },
            0,
            0};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    // At most the reach. Pixels are numbered as in a bitmap, top row first.
    float At(std::size_t pixel) const { return std::sqrt(mSquared[pixel]); }

private:
    static glm::vec2 ToPixels(const FT_Vector* point) { return glm::vec2(point->x, point->y) / kSubpixels; }

    void LineTo(glm::vec2 end)
    {
        const glm::vec2 start = std::exchange(mPen, end);
        const glm::vec2 along = end - start;
        const float inverseSquaredLength = 1 / std::max(glm::dot(along, along), 1e-6f);
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(start, end) - mReach), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(start, end) + mReach), mSize - 1);
        for (int y = low.y; y <= high.y; ++y)
        {
            for (int x = low.x; x <= high.x; ++x)
            {
                const glm::vec2 centre = glm::vec2(x, y) + 0.5f - start;
                const glm::vec2 away =
                    centre - along * std::clamp(glm::dot(centre, along) * inverseSquaredLength, 0.0f, 1.0f);
                float& nearest = mSquared[static_cast<std::size_t>(mSize.y - 1 - y) * mSize.x + x];
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
    }

    void CurveTo(glm::vec2 first, glm::vec2 second, glm::vec2 end)
    {
        const glm::vec2 start = mPen;
        const int pieces = 2 + static_cast<int>(glm::distance(start, end) / kPieceLength);
        for (int i = 1; i <= pieces; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const float u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
    }

    glm::ivec2 mSize;
    float mReach;
    std::vector<float> mSquared;
    glm::vec2 mPen{};
};

// In font units, about how wide the gaps between a glyph's strokes are. Each gap lies between two edges, so it is the
// blank part of the face over half the length of the edges.
float TypicalGap(const FT_Outline& outline, float unitsPerEm)
{
    float area = 0;
    float perimeter = 0;
    int first = 0;
    for (const int last : std::span(outline.contours, outline.n_contours))
    {
        for (int i = first; i <= last; ++i)
        {
            const FT_Vector& from = outline.points[i];
            const FT_Vector& to = outline.points[i == last ? first : i + 1];
            area += static_cast<float>(from.x * to.y - to.x * from.y) / 2;
            perimeter += std::hypot(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
        }
        first = last + 1;
    }
    return perimeter > 0 ? (kFaceArea * unitsPerEm * unitsPerEm - std::abs(area)) / (perimeter / 2) : unitsPerEm;
}

void Grow(std::vector<unsigned char>& coverage, FT_Outline& outline, glm::ivec2 size, float grow)
{
    const DistanceField distances(outline, size, grow + 1);
    for (std::size_t i = 0; i < coverage.size(); ++i)
    {
        const float outside = coverage[i] < 128 ? distances.At(i) : -distances.At(i);
        const float grown = std::clamp(grow - outside + 0.5f, 0.0f, 1.0f);
        coverage[i] = std::max(coverage[i], static_cast<unsigned char>(grown * 255 + 0.5f));
    }
}

} // namespace

struct Font::Faces
{
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
    // In font units: the most that strokes grow by, and what every advance grows by.
    FT_Pos embolden = 0;
    FT_Pos widening = 0;

    // In font units; valid until the next call.
    FT_Outline* Load(unsigned glyph) const
    {
        if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_SCALE) != 0)
            return nullptr;
        FT_Outline* outline = &outlines->glyph->outline;
        if (embolden > 0)
            Embolden(*outline, outlines->glyph->metrics.horiAdvance);
        return outline;
    }

    // Within its advance, widened, so that it never runs into its neighbours.
    void Embolden(FT_Outline& outline, FT_Pos advance) const
    {
        const float spare = TypicalGap(outline, unitsPerEm) - kNarrowestGap * unitsPerEm;
        const FT_Pos up = std::clamp<FT_Pos>(std::lround(spare * kGapShare), 0, embolden);
        const FT_Pos left = -widening / 2;
        const FT_Pos right = advance + widening / 2;
        FT_BBox ink{};
        FT_Outline_Get_CBox(&outline, &ink);
        const FT_Pos sideways = std::clamp<FT_Pos>(ink.xMin - left + right - ink.xMax, 0, up);
        // Emboldening keeps the left and bottom edges where they were; the glyph is to grow evenly all round.
        FT_Outline_EmboldenXY(&outline, sideways, up);
        FT_Outline_Translate(&outline, -sideways / 2, -up / 2);
        // A sharp corner grows further, and a glyph close to one side may have to move over.
        FT_Outline_Get_CBox(&outline, &ink);
        FT_Pos shift = 0;
        if (ink.xMin < left)
            shift = std::max<FT_Pos>(std::min(left - ink.xMin, right - ink.xMax), 0);
        else if (ink.xMax > right)
            shift = std::min<FT_Pos>(std::max(right - ink.xMax, left - ink.xMin), 0);
        FT_Outline_Translate(&outline, shift, 0);
    }
};

const Font* Font::For(char32_t code)
{
    static std::array<std::optional<Font>, kFallbackChain.size()> fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i)
    {
        if (!fonts[i])
            fonts[i].emplace(kFallbackChain[i].path, kFallbackChain[i].thickeningShare, kFallbackChain[i].embolden);
        if (fonts[i]->Has(code))
            return &*fonts[i];
    }
    return nullptr;
}

Font::Font(const char* file, float thickeningShare, float embolden)
    : mFaces(std::make_unique<Faces>()), mThickeningShare(thickeningShare)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    mFaces->library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file, 0, &face) != 0)
    {
        LogError("Cannot open the font {}", file);
        return;
    }
    mFaces->outlines.reset(face);
    mFaces->unitsPerEm = face->units_per_EM;
    mFaces->embolden = std::lround(embolden * mFaces->unitsPerEm);
    mFaces->widening = std::lround(embolden * kWideningShare * mFaces->unitsPerEm);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    mFaces->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

bool Font::Has(char32_t code) const
{
    return mFaces->outlines && FT_Get_Char_Index(mFaces->outlines.get(), code) != 0;
}

std::vector<Font::Placement> Font::Place(std::u32string_view run) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < run.size(); ++i)
        hb_buffer_add(buffer.get(), run[i], i);
    // Right-to-left script arrives joined and reordered (see ShapeRightToLeft), so everything is set like Latin.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(mFaces->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<Placement> placements(run.size());
    for (unsigned i = 0; i < count; ++i)
    {
        const FT_Pos widening = positions[i].x_advance > 0 ? mFaces->widening : 0;
        placements[glyphs[i].cluster] = {
            glyphs[i].codepoint, static_cast<float>(positions[i].x_advance + widening) / mFaces->unitsPerEm,
            glm::vec2(positions[i].x_offset + widening / 2, positions[i].y_offset) / mFaces->unitsPerEm};
    }
    return placements;
}

Font::Bounds Font::InkBounds(unsigned glyph) const
{
    FT_BBox box{};
    if (const FT_Outline* outline = mFaces->Load(glyph))
        FT_Outline_Get_CBox(outline, &box);
    return {glm::vec2(box.xMin, box.yMin) / mFaces->unitsPerEm, glm::vec2(box.xMax, box.yMax) / mFaces->unitsPerEm};
}

Bitmap Font::Rasterize(unsigned glyph, float pixelsPerEm, float grow, glm::ivec2 size, glm::vec2 origin) const
{
    Bitmap bitmap(size.x, size.y);
    FT_Outline* outline = mFaces->Load(glyph);
    if (!outline)
        return bitmap;

    const glm::vec2 originFromBottom(origin.x, static_cast<float>(size.y) - origin.y);
    for (FT_Vector& point : std::span(outline->points, outline->n_points))
    {
        const glm::vec2 pixel = glm::vec2(point.x, point.y) * pixelsPerEm / mFaces->unitsPerEm + originFromBottom;
        point = {std::lround(pixel.x * kSubpixels), std::lround(pixel.y * kSubpixels)};
    }

    std::vector<unsigned char> coverage(bitmap.pixels.size());
    FT_Bitmap target{};
    target.width = size.x;
    target.rows = size.y;
    target.pitch = size.x;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(mFaces->library.get(), outline, &target);
    if (grow > 0)
        Grow(coverage, *outline, size, grow);

    std::ranges::transform(coverage, bitmap.pixels.begin(), [](unsigned char c) { return Pixel{c, c, c, c}; });
    return bitmap;
}

std::u32string MissingGlyphs(std::string_view text)
{
    std::u32string missing;
    for (const char32_t code : DecodeUtf8(text))
    {
        if (code >= U' ' && !Font::For(code) && missing.find(code) == missing.npos)
            missing += code;
    }
    return missing;
}

} // namespace engine
