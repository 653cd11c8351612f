// A font's glyph, grown by some width all round, in white. It is rasterised at each size that it is drawn at.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/text/Font.h"

#include <array>

namespace engine
{

class Glyph final : public Picture
{
public:
    // `grow` is in ems. Glyphs live as long as the process.
    static const Glyph& Get(const Font& font, unsigned index, float grow);

    Glyph(const Font& font, unsigned index, float grow);

    bool HasInk() const { return mHasInk; }
    // What a quad has to cover, in ems from the glyph's origin: the ink and room for its soft edge.
    const Font::Bounds& Box() const { return mBox; }

    const Region* Resolve(const PictureRequest& request) const override;

private:
    static constexpr std::array<float, 10> kRasterSizes{12, 17, 24, 34, 48, 64, 88, 120, 168, 240};

    Region Rasterize(float pixelsPerEm) const;

    const Font& mFont;
    unsigned mIndex;
    float mGrow;
    Font::Bounds mBox;
    bool mHasInk;
    mutable std::array<Region, kRasterSizes.size()> mRegions;
};

} // namespace engine
