/*
 * Trims, darkens and saves pictures held as rows of RGBA pixels, where the pixel at x, y is at y *
 * width + x. A region found by VisibleRegion can go straight to WritePng, which writes that part
 * without copying it out first.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>

namespace pack
{

Bitmap::Region Bitmap::VisibleRegion() const
{
    // Starts with inverted bounds, so the first visible pixel sets all four. A lone pixel at 2, 1
    // gives {2, 1, 1, 1}.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (pixels[y * width + x].a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows come in rising order, so the latest one needs no comparison.
            bottom = y;
        }
    }
    if (right < 0)
        return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Dimmed() const
{
    Bitmap dimmed = *this;
    for (Pixel& pixel : dimmed.pixels)
    {
        // No channel can overflow: white becomes 173, 171, 206 and black 8, 8, 23. Blue also takes
        // a little from green, and alpha is kept.
        pixel = {static_cast<uint8_t>(0.65f * pixel.r + 8), static_cast<uint8_t>(0.64f * pixel.g + 8),
                 static_cast<uint8_t>(0.07f * pixel.g + 0.65f * pixel.b + 23), pixel.a};
    }
    return dimmed;
}

void Bitmap::WritePng(const Path& file, Region region) const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = region.width;
    image.height = region.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // Rows without filters: larger files, but quicker to write and to decode.

    std::filesystem::create_directories(file.parent_path());
    // The region must lie inside the picture. Writing starts at its first pixel and steps by the
    // full picture's row, which skips the pixels beside it.
    const Pixel* first = &pixels[region.top * width + region.left];
    const int rowBytes = width * static_cast<int>(sizeof(Pixel));
    if (!png_image_write_to_file(&image, file.c_str(), 0, first, rowBytes, nullptr))
        throw SourceError(file, image.message);
}

} // namespace pack
