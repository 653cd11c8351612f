/*
 * Reads and writes PNG files through libpng's simplified interface and transforms pixels, in place
 * or into a new bitmap. Both forms of LoadPng end in ReadPng, which returns nothing on failure,
 * whereas EncodePng throws. The channel arithmetic is done in integers.
 */
#include "engine/graphics/Bitmap.h"

#include <glm/vector_relational.hpp>
#include <png.h>

#include <stdexcept>

namespace engine
{
namespace
{

// Rounds to nearest by adding half the denominator, which must not be 0: 100 at alpha 128 gives
// 12927 / 255 = 50, and back again 12814 / 128 = 100. The cap matters on the way back, when a
// channel exceeds its alpha.
std::uint8_t Scale(int value, int numerator, int denominator)
{
    return static_cast<std::uint8_t>(std::min(255, (value * numerator + denominator / 2) / denominator));
}

// Without a placement, the file's picture alone.
std::optional<Bitmap> ReadPng(const std::string& file, const Bitmap::Placement* placement)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return std::nullopt;
    const glm::ivec2 size(image.width, image.height);
    const Bitmap::Placement where = placement ? *placement : Bitmap::Placement{size, size, {0, 0}};
    // Tested before decoding, because the read writes straight into the bitmap's memory.
    if (size != where.expected || glm::any(glm::greaterThan(where.corner + size, where.size)))
    {
        // A finished read releases libpng's state by itself; leaving early has to do it here.
        png_image_free(&image);
        return std::nullopt;
    }

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(where.size.x, where.size.y);
    // The stride spans the whole bitmap rather than the file's picture, so each decoded row lands
    // right below the one before it.
    const int rowStride = bitmap.width * int{sizeof(Pixel)}; // in channels of a byte
    if (!png_image_finish_read(&image, nullptr, &bitmap.At(where.corner.x, where.corner.y), rowStride, nullptr))
        return std::nullopt;
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::LoadPng(const std::string& file)
{
    return ReadPng(file, nullptr);
}

std::optional<Bitmap> Bitmap::LoadPng(const std::string& file, const Placement& placement)
{
    return ReadPng(file, &placement);
}

std::string Bitmap::EncodePng() const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the file's size; the write replaces it with the real one, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
    file.resize(size);
    return file;
}

void Bitmap::Premultiply()
{
    for (Pixel& p : pixels)
    {
        if (p.a != 255)
            p = {Scale(p.r, p.a, 255), Scale(p.g, p.a, 255), Scale(p.b, p.a, 255), p.a};
    }
}

void Bitmap::Unpremultiply()
{
    for (Pixel& p : pixels)
    {
        // With alpha 0 there is no colour to recover, and the division would be by zero.
        if (p.a != 255 && p.a != 0)
            p = {Scale(p.r, 255, p.a), Scale(p.g, 255, p.a), Scale(p.b, 255, p.a), p.a};
    }
}

void Bitmap::Desaturate()
{
    // The weights add up to 256, so white stays 255 and greys keep their value; pure red becomes
    // 76.
    for (Pixel& p : pixels)
        p.r = p.g = p.b = static_cast<std::uint8_t>((77 * p.r + 150 * p.g + 29 * p.b) / 256);
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
    {
        // An odd last row or column is counted twice instead of reading past the edge: a width of
        // 5 gives 3 columns, the last made from column 4 alone.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x)
        {
            const int right = std::min(2 * x + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel + At(2 * x, below).*channel +
                                At(right, below).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const
{
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y)
    {
        // For a height of 4 the rows read are 0, 0, 1, 2, 3, 3. The corners are repeated too, as
        // each row also copies its end pixels.
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(&At(0, row), width, &larger.At(1, y));
        larger.At(0, y) = At(0, row);
        larger.At(width + 1, y) = At(width - 1, row);
    }
    return larger;
}

} // namespace engine
