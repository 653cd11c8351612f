// One of the system's typefaces. Lengths are in ems, y up from the baseline.
#pragma once

#include "engine/graphics/Bitmap.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine
{

// The characters of a text that no font can draw, each once. For checks of the game's content.
std::u32string MissingGlyphs(std::string_view text);

class Font
{
public:
    // One character's glyph, with its kerning applied.
    struct Placement
    {
        unsigned glyph = 0;
        float advance = 0;
        glm::vec2 offset{};
    };

    struct Bounds
    {
        glm::vec2 min{};
        glm::vec2 max{};
    };

    // The first font of the fallback chain that has the character, or null. Fonts live as long as the process.
    static const Font* For(char32_t code);

    // `embolden` widens the strokes by up to that many ems, and the advances by as much.
    Font(const char* file, float thickeningShare, float embolden);
    ~Font();

    bool Has(char32_t code) const;
    // How much of a text's thickening this font can take before its counters close.
    float ThickeningShare() const { return mThickeningShare; }

    // One placement for each character, left to right; no ligatures.
    std::vector<Placement> Place(std::u32string_view run) const;
    // Empty for a glyph without ink.
    Bounds InkBounds(unsigned glyph) const;

    // The glyph in premultiplied white, grown by `grow` pixels all round. `origin` is the pixel position of the
    // glyph's origin in the result.
    Bitmap Rasterize(unsigned glyph, float pixelsPerEm, float grow, glm::ivec2 size, glm::vec2 origin) const;

private:
    struct Faces;

    std::unique_ptr<Faces> mFaces;
    float mThickeningShare;
};

} // namespace engine
