// A picture made at run time, such as a video's frame or a camera's snapshot. Its users share it by std::shared_ptr.
#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Picture.h"

namespace engine
{

class Texture : public Picture
{
public:
    explicit Texture(Bitmap pixels) : mPixels(std::move(pixels)) {}
    // Transparent, and at least one pixel each way.
    Texture(int width, int height);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return mPixels.width; }
    int Height() const { return mPixels.height; }
    const Bitmap& Pixels() const { return mPixels; }
    // The size may change. The pixels reach the device when they are next drawn.
    void SetPixels(Bitmap pixels);

    const Region* Resolve(const PictureRequest& request) const override;

private:
    Bitmap mPixels;
    mutable Region mRegion;
    mutable bool mUploaded = false;
    mutable bool mUploadedGray = false;
};

} // namespace engine
