// Owns the device and all the pixels on it. Small and middling pictures, glyphs among them, share pages in the order
// in which they are first drawn, so that what is on the screen together mostly goes out in one draw call. A full page
// grows before another is opened.
#pragma once

#include "engine/graphics/Device.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SkylinePacker.h"

#include <deque>
#include <optional>

namespace engine
{

// Small pictures come by the dozen and in any mix: letters, icons, tiles, particles. They have pages of their own,
// because scattered over the gaps between scenery they would end a draw call at every other quad.
enum class PictureClass
{
    Small,
    Scenery,
};

// A texture on the device: a page that many pictures share, or the home of one big picture.
struct Sheet : SheetSlot
{
    Device::TextureHandle texture;
    glm::ivec2 size{};
    // One pixel in texture coordinates, 1 / size, kept so that drawing multiplies.
    glm::vec2 texel{};
    bool isPage = false;
    PictureClass holds = PictureClass::Small;
    SkylinePacker packer;
    unsigned lastUsedFrame = 0;
};

inline Sheet& SheetOf(const Region& region)
{
    return static_cast<Sheet&>(*region.sheet);
}

class SheetCache
{
public:
    // It lives as long as the process: one device serves every run of the engine.
    static SheetCache& Instance();

    // Opens a device without a window when there is none yet.
    Device& GetDevice();
    // Replaces the device with one that has a window.
    Device& OpenWindow(const std::string& title, glm::ivec2 size);
    // Drops all pixels and closes the device.
    void CloseDevice();

    // Makes premultiplied pixels resident. The region spans the part of them given by `origin` and `size`, in pixels.
    // Another picture's region stays good: a page grows without moving what it holds.
    Region Add(const Bitmap& bitmap, glm::vec2 origin, glm::vec2 size, PictureClass kind);
    // The same in a sheet of their own, whose pixels can be replaced.
    Region AddAlone(const Bitmap& bitmap);
    void ReplaceAlone(const Region& region, const Bitmap& bitmap);
    void RemoveAlone(const Region& region);
    // A white spot, in the given sheet when that is a page, so that plain colours do not end a draw call.
    Region White(Sheet* preferred);

    void MarkUsed(Sheet& sheet) const { sheet.lastUsedFrame = mFrame; }
    // Until the next call, pictures are read from their files on other threads, and those read stop being taken in for
    // the frame once they have taken that many seconds of it; without a limit each picture is read when it is wanted.
    void LimitLoading(std::optional<double> seconds);
    bool IsLoadingLimited() const { return mLoadingLimit.has_value(); }
    bool MayLoad() const { return !mLoadingLimit || mLoadingTime < *mLoadingLimit; }
    void CountLoading(double seconds) { mLoadingTime += seconds; }
    // Drops the sheets that have been unused for longest, while there are more than the budget allows.
    void EndFrame();
    void Clear();
    std::size_t ResidentBytes() const;

private:
    Sheet& NewSheet(Device::TextureHandle texture, glm::ivec2 size);
    Sheet& NewPage(PictureClass kind);
    // Where a rectangle of pixels fits: on a page of the kind as it is, on one that has grown, or on a new page.
    std::pair<Sheet*, glm::ivec2> RoomFor(glm::ivec2 size, PictureClass kind);
    // Whether the page could grow.
    bool Grow(Sheet& page);
    // A frame that reads all its pictures at once leaves tens of megabytes of their decoding in the heap, which the
    // allocator keeps until the frame's end. Before the device takes another big block, they go back to the system, so
    // that the two never add up. Reading one picture at a time leaves too little to be worth the time.
    void ReturnDecodingSlack() const;
    static void Drop(Sheet& sheet);

    std::unique_ptr<Device> mDevice;
    std::deque<Sheet> mSheets;
    unsigned mFrame = 0;
    bool mHeapHasSlack = false;
    std::optional<double> mLoadingLimit;
    double mLoadingTime = 0;
};

} // namespace engine
