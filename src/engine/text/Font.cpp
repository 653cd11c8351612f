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
};

constexpr std::array kFallbackChain{
    FontFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 1.0f},
    FontFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.65f},
    FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0.3f},
};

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

    // In font units; valid until the next call.
    FT_Outline* Load(unsigned glyph) const
    {
        return FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_SCALE) == 0 ? &outlines->glyph->outline : nullptr;
    }
};

const Font* Font::For(char32_t code)
{
    static std::array<std::optional<Font>, kFallbackChain.size()> fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i)
    {
        if (!fonts[i])
            fonts[i].emplace(kFallbackChain[i].path, kFallbackChain[i].thickeningShare);
        if (fonts[i]->Has(code))
            return &*fonts[i];
    }
    return nullptr;
}

Font::Font(const char* file, float thickeningShare)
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
        placements[glyphs[i].cluster] = {glyphs[i].codepoint,
                                         static_cast<float>(positions[i].x_advance) / mFaces->unitsPerEm,
                                         glm::vec2(positions[i].x_offset, positions[i].y_offset) / mFaces->unitsPerEm};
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
