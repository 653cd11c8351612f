// A picture in main memory, top row first, with straight alpha unless its maker says otherwise.
#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

struct Pixel
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(const Color& color)
{
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::min(std::max(value * 255 + 0.5f, 0.0f), 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Where a file's picture goes in a larger, otherwise transparent bitmap, all in pixels.
    struct Placement
    {
        glm::ivec2 expected; // the file's own size
        glm::ivec2 size;
        glm::ivec2 corner; // of the file's picture, from the top left
    };

    // Nothing when the file is missing or damaged.
    static std::optional<Bitmap> LoadPng(const std::string& file);
    // The same read straight into its place, with no copy; nothing too when the file's size is not the one expected or
    // the picture would not fit.
    static std::optional<Bitmap> LoadPng(const std::string& file, const Placement& placement);
    // The contents of a PNG file.
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    void Premultiply();
    void Unpremultiply();
    void Desaturate();

    // Half the size, rounded up. Only right for premultiplied pixels.
    Bitmap Halved() const;
    // One pixel larger on every side, the edges repeated, so that filtering never reaches a neighbour in a page.
    Bitmap Extruded() const;
};

} // namespace engine
