#include "engine/text/Glyph.h"

#include "engine/graphics/SheetCache.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine
{
namespace
{

constexpr float kEdgeRoom = 0.06f;
// Growths are rounded to this many steps an em, so that nearly equal styles share their glyphs.
constexpr float kGrowSteps = 400;

// Text moves and scales freely, so it never lies on the pixel grid. Filtering a finer raster down keeps small text
// crisp there; in large text the softness of a raster of its own size does not show.
float WantedRasterSize(float pixelsPerEm)
{
    constexpr float kSmallTextOversampling = 1.5f;
    constexpr float kLargeText = 64;
    return std::max(pixelsPerEm, std::min(pixelsPerEm * kSmallTextOversampling, kLargeText));
}

} // namespace

const Glyph& Glyph::Get(const Font& font, unsigned index, float grow)
{
    static std::map<std::tuple<const Font*, unsigned, long>, Glyph> glyphs;
    const long steps = std::lround(grow * kGrowSteps);
    return glyphs.try_emplace({&font, index, steps}, font, index, static_cast<float>(steps) / kGrowSteps).first->second;
}

Glyph::Glyph(const Font& font, unsigned index, float grow)
    : mFont(font), mIndex(index), mGrow(grow), mBox(font.InkBounds(index)), mHasInk(mBox.min != mBox.max)
{
    mBox.min -= grow + kEdgeRoom;
    mBox.max += grow + kEdgeRoom;
}

const Region* Glyph::Resolve(const PictureRequest& request) const
{
    const auto size =
        std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, WantedRasterSize(request.pixelsPerUnit));
    Region& region = mRegions[size - kRasterSizes.begin()];
    if (!region.IsResident())
        region = Rasterize(*size);
    return &region;
}

Region Glyph::Rasterize(float pixelsPerEm) const
{
    // The origin lies on a pixel corner, so that all letters share one baseline.
    const glm::vec2 topLeft = glm::vec2(mBox.min.x, -mBox.max.y) * pixelsPerEm;
    const glm::vec2 origin = -glm::floor(topLeft);
    const glm::vec2 extent = (mBox.max - mBox.min) * pixelsPerEm;
    const glm::ivec2 size = glm::ceil(origin + topLeft + extent);
    const Bitmap bitmap = mFont.Rasterize(mIndex, pixelsPerEm, mGrow * pixelsPerEm, size, origin);
    return SheetCache::Instance().Add(bitmap, origin + topLeft, extent, PictureClass::Small);
}

} // namespace engine
