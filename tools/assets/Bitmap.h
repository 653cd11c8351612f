#pragma once

#include "Files.h"

#include <cstdint>

namespace pack
{

// A picture with straight alpha, top row first.
struct Bitmap
{
    struct Pixel
    {
        uint8_t r, g, b, a;
    };

    struct Region
    {
        int left, top, width, height;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Region Whole() const { return {0, 0, width, height}; }

    // The smallest region around everything visible; one pixel when nothing is.
    Region VisibleRegion() const;

    // The look of a covered tile: darker, and towards blue because grey or brown looks dirty.
    Bitmap Dimmed() const;

    void WritePng(const Path& file, Region region) const;
};

} // namespace pack
