#include "engine/graphics/Sprite.h"

#include "engine/base/Log.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/SpriteAtlas.h"

#include <glm/common.hpp>

#include <chrono>
#include <mutex>

namespace engine
{
namespace
{

// Transparent pixels given back around a trimmed picture, so that its edges stay smooth when it moves or turns.
constexpr int kMargin = 2;
// Bilinear filtering is at its crispest at two texels a pixel, and begins to skip texels beyond that.
constexpr float kMostTexelsPerPixel = 2.4f;
// Up to this size a picture gets all its coarser levels at once.
constexpr int kMostPixelsForAllLevels = 640 * 640;
constexpr float kLongestSmallSide = 260; // canvas units

} // namespace

Sprite::Sprite(Description description) : mDescription(std::move(description))
{
    const Description& d = mDescription;
    const glm::ivec2 untrimmed = glm::round(d.size * d.density);
    const glm::ivec2 trimEnd = d.trimCorner + d.trimSize;
    const glm::ivec2 first = glm::max(d.trimCorner - kMargin, 0);
    const glm::ivec2 end = glm::max(glm::min(trimEnd + kMargin, untrimmed), trimEnd);
    mMargin = d.trimCorner - first;
    mPixelSize = end - first;

    const Vec2 unitsPerPixel = d.size / Vec2(glm::max(untrimmed, glm::max(end, 1)));
    const Vec2 topLeft = Vec2(first) * unitsPerPixel;
    const Vec2 bottomRight = Vec2(end) * unitsPerPixel;
    mPainted = {{topLeft.x, d.size.y - bottomRight.y}, {bottomRight.x, d.size.y - topLeft.y}};
}

std::optional<Bitmap> Sprite::ReadPixels() const
{
    std::optional<Bitmap> pixels = Read(false);
    if (!pixels)
        LogError("Cannot read the sprite {}", mDescription.file);
    return pixels;
}

std::optional<Bitmap> Sprite::Read(bool premultiplied) const
{
    std::optional<Bitmap> placed =
        Bitmap::LoadPng(mDescription.file, Bitmap::Placement{mDescription.trimSize, mPixelSize, mMargin});
    if (placed && premultiplied)
        placed->Premultiply();
    return placed;
}

const Region* Sprite::Resolve(const PictureRequest& request) const
{
    Levels& levels = request.gray ? mGray : mColored;
    const int wanted = LevelFor(request.pixelsPerUnit);
    for (int level = wanted; level >= 0; --level)
        if (levels[level].IsResident())
            return &levels[level];

    SheetCache& cache = SheetCache::Instance();
    if (mUnreadable)
        return nullptr;
    if (cache.IsLoadingLimited() && !mReading.valid())
        mReading = std::async(std::launch::async, [this] {
            // One at a time, so that a panel of big pictures does not hold all their decoding buffers at once.
            static std::mutex oneReader;
            const std::scoped_lock reading(oneReader);
            return Read(true);
        });
    const bool waits =
        cache.IsLoadingLimited() && mReading.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (waits || !cache.MayLoad())
        return nullptr;

    const auto start = std::chrono::steady_clock::now();
    std::optional<Bitmap> bitmap = mReading.valid() ? mReading.get() : Read(true);
    mUnreadable = !bitmap;
    if (mUnreadable)
    {
        LogError("Cannot read the sprite {}", mDescription.file);
        return nullptr;
    }
    Load(std::move(*bitmap), levels, wanted, request);
    cache.CountLoading(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return Resolve(request);
}

int Sprite::LevelFor(float pixelsPerUnit) const
{
    int level = 0;
    for (float density = mDescription.density; level < kLevels - 1 && density > kMostTexelsPerPixel * pixelsPerUnit;
         density /= 2)
        ++level;
    return level;
}

void Sprite::Load(Bitmap bitmap, Levels& levels, int wanted, const PictureRequest& request) const
{
    if (request.gray)
        bitmap.Desaturate();

    // What pops up from nothing is about to be wanted at its native size: one reading of the file serves both.
    const int finest = std::min(wanted, LevelFor(request.pixelsPerCanvasUnit));
    const bool allLevels = mPixelSize.x * mPixelSize.y <= kMostPixelsForAllLevels;
    // By its native size, so that all its levels and all its fellows are classed alike on any screen.
    const Vec2 extent = mPainted.max - mPainted.min;
    const PictureClass kind =
        std::max(extent.x, extent.y) <= kLongestSmallSide ? PictureClass::Small : PictureClass::Scenery;
    const int coarsest = allLevels ? kLevels - 1 : wanted;
    for (int level = 0; level <= coarsest; ++level)
    {
        if (level > 0)
            bitmap = bitmap.Halved();
        if ((level == finest || level == wanted || (allLevels && level > finest)) && !levels[level].IsResident())
            levels[level] =
                SheetCache::Instance().Add(bitmap, Vec2(0), Vec2(mPixelSize) / static_cast<float>(1 << level), kind);
    }
}

const Sprite* LoadSprite(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const SpriteAtlas* atlas = slash == path.npos ? nullptr : LoadAtlas(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

const Sprite* FieldCodec<const Sprite*>::Parse(std::string_view text, const FieldContext&)
{
    const Sprite* sprite = LoadSprite(text);
    if (!sprite && !text.empty())
        ThrowBadValue(text, "sprite");
    return sprite;
}

} // namespace engine
