#include "engine/graphics/SheetCache.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

constexpr int kPageSide = 2048;
constexpr int kLongestSideInPage = 1280;
constexpr int kMostPixelsInPage = 600 * 600;
constexpr int kWhiteSide = 4;
constexpr std::size_t kBudgetBytes = std::size_t{72} << 20;
// Even over budget, what was drawn this recently stays: it is probably blinking, not gone.
constexpr unsigned kGraceFrames = 120;

Region RegionOf(Sheet& sheet, glm::vec2 origin, glm::vec2 size)
{
    return {&sheet, sheet.generation, origin / glm::vec2(sheet.size), size / glm::vec2(sheet.size)};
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

    const Bitmap padded = bitmap.Extruded();
    Sheet* page = nullptr;
    std::optional<glm::ivec2> corner;
    for (auto sheet = mSheets.begin(); sheet != mSheets.end() && !corner; ++sheet)
    {
        page = &*sheet;
        if (page->isPage && page->holds == kind)
            corner = page->packer.Place(padded.width, padded.height);
    }
    if (!corner)
    {
        page = &NewPage(kind);
        corner = page->packer.Place(padded.width, padded.height);
    }
    mDevice->Upload(page->texture.get(), *corner, padded);
    return RegionOf(*page, glm::vec2(*corner + 1) + origin, size);
}

Region SheetCache::AddAlone(const Bitmap& bitmap)
{
    Sheet& sheet = NewSheet({bitmap.width, bitmap.height});
    mDevice->Upload(sheet.texture.get(), {0, 0}, bitmap);
    return RegionOf(sheet, {0, 0}, sheet.size);
}

void SheetCache::ReplaceAlone(const Region& region, const Bitmap& bitmap)
{
    mDevice->Upload(SheetOf(region).texture.get(), {0, 0}, bitmap);
}

void SheetCache::RemoveAlone(const Region& region)
{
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
        const auto age = [this](const Sheet& sheet) { return sheet.texture ? mFrame - sheet.lastUsedFrame : 0; };
        Sheet& oldest = *std::ranges::max_element(mSheets, {}, age);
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

Sheet& SheetCache::NewSheet(glm::ivec2 size)
{
    const auto vacant = std::ranges::find_if(mSheets, [](const Sheet& sheet) { return !sheet.texture; });
    Sheet& sheet = vacant != mSheets.end() ? *vacant : mSheets.emplace_back();
    sheet.texture = GetDevice().CreateTexture(size);
    sheet.size = size;
    mHeapHasSlack = true;
    MarkUsed(sheet);
    return sheet;
}

Sheet& SheetCache::NewPage(PictureClass kind)
{
    Sheet& page = NewSheet({kPageSide, kPageSide});
    page.isPage = true;
    page.holds = kind;
    page.packer = SkylinePacker(kPageSide);
    const Bitmap white(kWhiteSide, kWhiteSide, {255, 255, 255, 255});
    mDevice->Upload(page.texture.get(), *page.packer.Place(kWhiteSide, kWhiteSide), white);
    return page;
}

void SheetCache::Drop(Sheet& sheet)
{
    sheet.texture.reset();
    sheet.size = {};
    sheet.isPage = false;
    ++sheet.generation;
}

} // namespace engine
