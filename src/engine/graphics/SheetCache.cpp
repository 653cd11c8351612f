/*
 * Puts bitmaps on device textures and hands out regions that point to them. Add sends what is
 * small enough to a shared page found by RoomFor, and the rest to a sheet of its own. Sheets are
 * never removed from the deque, only emptied by Drop and filled again by NewSheet, so a region's
 * pointer stays valid and its generation tells whether the pixels are still there. EndFrame
 * advances the clock by which sheets age, and drops old ones when over budget.
 */
#include "engine/graphics/SheetCache.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

// A page starts at this side and, when it is full, doubles its width and then its height, up to the largest side,
// before another page is opened: what is drawn together then stays on one page at any screen size.
constexpr int kPageSide = 2048;
constexpr int kLargestPageSide = 4096;
constexpr int kLongestSideInPage = 1280;
// Both limits are inclusive: 1200 by 300 is exactly 360,000 pixels and still goes on a page, while
// 1200 by 301 gets its own sheet.
constexpr int kMostPixelsInPage = 600 * 600;
constexpr int kWhiteSide = 4;
constexpr std::size_t kBudgetBytes = std::size_t{72} << 20;
// Even over budget, what was drawn this recently stays: it is probably blinking, not gone.
constexpr unsigned kGraceFrames = 120;

Region RegionOf(Sheet& sheet, glm::vec2 origin, glm::vec2 size)
{
    return {&sheet, sheet.generation, origin, size};
}

void Resize(Sheet& sheet, glm::ivec2 size)
{
    sheet.size = size;
    // An emptied sheet has size zero, which must not be divided by.
    sheet.texel = size.x > 0 && size.y > 0 ? 1.0f / glm::vec2(size) : glm::vec2(0);
}

// Nothing when the page is as large as a page gets.
std::optional<glm::ivec2> Grown(glm::ivec2 size, int largestSide)
{
    // The shorter side doubles, the width first when they are equal: 2048 by 2048, 4096 by 2048,
    // 4096 by 4096, then nothing. A device with a lower limit stops sooner.
    const int side = std::min(size.x, size.y);
    if (2 * side > std::min(largestSide, kLargestPageSide))
        return std::nullopt;
    return size.x == side ? glm::ivec2(2 * side, size.y) : glm::ivec2(size.x, 2 * side);
}

} // namespace

SheetCache& SheetCache::Instance()
{
    // Never destroyed: at exit the graphics driver has shut down before a static's destructor could talk to it.
    static SheetCache& cache = *std::make_unique<SheetCache>().release();
    return cache;
}

Device& SheetCache::GetDevice()
{
    if (!mDevice)
        mDevice = std::make_unique<Device>();
    return *mDevice;
}

void SheetCache::CloseDevice()
{
    // The textures have to be released while their device still exists.
    Clear();
    mDevice.reset();
}

Device& SheetCache::OpenWindow(const std::string& title, glm::ivec2 size)
{
    CloseDevice();
    mDevice = std::make_unique<Device>(title, size);
    return *mDevice;
}

Region SheetCache::Add(const Bitmap& bitmap, glm::vec2 origin, glm::vec2 size, PictureClass kind)
{
    if (std::max(bitmap.width, bitmap.height) > kLongestSideInPage || bitmap.width * bitmap.height > kMostPixelsInPage)
        return RegionOf(SheetOf(AddAlone(bitmap)), origin, size);

    // The extruded copy has a border of one pixel, hence the corner + 1 below: a picture placed at
    // (10, 20) starts at (11, 21).
    const Bitmap padded = bitmap.Extruded();
    const auto [page, corner] = RoomFor({padded.width, padded.height}, kind);
    mDevice->Upload(page->texture.get(), corner, padded);
    return RegionOf(*page, glm::vec2(corner + 1) + origin, size);
}

std::pair<Sheet*, glm::ivec2> SheetCache::RoomFor(glm::ivec2 size, PictureClass kind)
{
    Sheet* growable = nullptr;
    // A page can exist only while a device is open, since closing it drops them all. That is why
    // mDevice is used here without GetDevice.
    for (Sheet& page : mSheets)
    {
        if (!page.isPage || page.holds != kind)
            continue;
        if (const std::optional<glm::ivec2> corner = page.packer.Place(size.x, size.y))
            return {&page, *corner};
        if (!growable && Grown(page.size, mDevice->LargestTextureSide()))
            growable = &page;
    }
    // One doubling may not make enough room, so the page grows until the picture fits or the limit
    // is reached.
    while (growable && Grow(*growable))
    {
        if (const std::optional<glm::ivec2> corner = growable->packer.Place(size.x, size.y))
            return {growable, *corner};
    }
    Sheet& page = NewPage(kind);
    // This cannot fail on a fresh page: with its border a picture is at most 1282 pixels long, and
    // only the white spot is there before it.
    return {&page, *page.packer.Place(size.x, size.y)};
}

Region SheetCache::AddAlone(const Bitmap& bitmap)
{
    ReturnDecodingSlack();
    Sheet& sheet = NewSheet(GetDevice().CreateTexture({bitmap.width, bitmap.height}), {bitmap.width, bitmap.height});
    mDevice->Upload(sheet.texture.get(), {0, 0}, bitmap);
    return RegionOf(sheet, {0, 0}, sheet.size);
}

// The region must be resident, and the new pixels go to the top left of a sheet that keeps its
// size.
void SheetCache::ReplaceAlone(const Region& region, const Bitmap& bitmap)
{
    mDevice->Upload(SheetOf(region).texture.get(), {0, 0}, bitmap);
}

void SheetCache::RemoveAlone(const Region& region)
{
    // A stale region's sheet may hold another picture by now, which must not be dropped.
    if (region.IsResident())
        Drop(SheetOf(region));
}

Region SheetCache::White(Sheet* preferred)
{
    if (!preferred || !preferred->isPage)
    {
        const auto page = std::ranges::find_if(mSheets, &Sheet::isPage);
        preferred = page != mSheets.end() ? &*page : &NewPage(PictureClass::Small);
    }
    // The middle of the white square that NewPage places first, in the page's corner. With no
    // extent, sampling stays at (2, 2), away from the neighbours.
    return RegionOf(*preferred, glm::vec2(kWhiteSide / 2), {0, 0});
}

void SheetCache::LimitLoading(std::optional<double> seconds)
{
    mLoadingLimit = seconds;
    mLoadingTime = 0;
}

void SheetCache::EndFrame()
{
    ++mFrame;
    // Decoding a big picture takes tens of megabytes for a moment, which the allocator would otherwise keep.
    if (std::exchange(mHeapHasSlack, false))
        malloc_trim(0);
    while (ResidentBytes() > kBudgetBytes)
    {
        // Emptied sheets count as age 0, so that they are not picked for dropping. The unsigned
        // difference stays right when the frame counter wraps.
        const auto age = [this](const Sheet& sheet) { return sheet.texture ? mFrame - sheet.lastUsedFrame : 0; };
        Sheet& oldest = *std::ranges::max_element(mSheets, {}, age);
        // If even the oldest was used this recently, so were the others, and the cache stays over
        // budget for now.
        if (age(oldest) <= kGraceFrames)
            return;
        Drop(oldest);
    }
}

void SheetCache::Clear()
{
    std::ranges::for_each(mSheets, Drop);
}

std::size_t SheetCache::ResidentBytes() const
{
    std::size_t bytes = 0;
    for (const Sheet& sheet : mSheets)
        bytes += sizeof(Pixel) * sheet.size.x * sheet.size.y;
    return bytes;
}

bool SheetCache::Grow(Sheet& page)
{
    const std::optional<glm::ivec2> size = Grown(page.size, mDevice->LargestTextureSide());
    if (!size)
        return false;
    ReturnDecodingSlack();
    Device::TextureHandle texture = mDevice->CreateDrawableTexture(*size);
    // The old pixels keep their place at the top left, so regions and the packer's placements
    // still hold. The old texture has to live until the copy is made.
    mDevice->Copy(page.texture.get(), texture.get(), page.size);
    page.texture = std::move(texture);
    Resize(page, *size);
    page.packer.Grow(*size);
    mHeapHasSlack = true;
    return true;
}

Sheet& SheetCache::NewSheet(Device::TextureHandle texture, glm::ivec2 size)
{
    // A reused sheet keeps its generation, so regions from its former life stay stale. When there
    // is none, the deque grows without moving the other sheets.
    const auto vacant = std::ranges::find_if(mSheets, [](const Sheet& sheet) { return !sheet.texture; });
    Sheet& sheet = vacant != mSheets.end() ? *vacant : mSheets.emplace_back();
    sheet.texture = std::move(texture);
    Resize(sheet, size);
    mHeapHasSlack = true;
    // Otherwise a reused sheet would keep its old frame number and could be dropped at the end of
    // this frame.
    MarkUsed(sheet);
    return sheet;
}

Sheet& SheetCache::NewPage(PictureClass kind)
{
    ReturnDecodingSlack();
    Sheet& page = NewSheet(GetDevice().CreateDrawableTexture({kPageSide, kPageSide}), {kPageSide, kPageSide});
    page.isPage = true;
    page.holds = kind;
    page.packer = SkylinePacker(page.size);
    const Bitmap white(kWhiteSide, kWhiteSide, {255, 255, 255, 255});
    // This must come first: White relies on the spot being in the corner of the page.
    mDevice->Upload(page.texture.get(), *page.packer.Place(kWhiteSide, kWhiteSide), white);
    return page;
}

void SheetCache::ReturnDecodingSlack() const
{
    if (!IsLoadingLimited())
        malloc_trim(0);
}

void SheetCache::Drop(Sheet& sheet)
{
    sheet.texture.reset();
    // Size zero takes the sheet out of ResidentBytes, which lets the loop in EndFrame come to an
    // end.
    Resize(sheet, {});
    sheet.isPage = false;
    ++sheet.generation;
}

} // namespace engine
