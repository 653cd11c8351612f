#include "engine/graphics/Texture.h"

#include "engine/graphics/SheetCache.h"

namespace engine
{

Texture::Texture(int width, int height) : mPixels(std::max(width, 1), std::max(height, 1)) {}

Texture::~Texture()
{
    SheetCache::Instance().RemoveAlone(mRegion);
}

void Texture::SetPixels(Bitmap pixels)
{
    if (pixels.width != mPixels.width || pixels.height != mPixels.height)
        SheetCache::Instance().RemoveAlone(mRegion);
    mPixels = std::move(pixels);
    mUploaded = false;
}

const Region* Texture::Resolve(const PictureRequest& request) const
{
    if (mPixels.pixels.empty())
        return nullptr;
    if (mRegion.IsResident() && mUploaded && mUploadedGray == request.gray)
        return &mRegion;

    Bitmap prepared = mPixels;
    prepared.Premultiply();
    if (request.gray)
        prepared.Desaturate();
    if (mRegion.IsResident())
        SheetCache::Instance().ReplaceAlone(mRegion, prepared);
    else
        mRegion = SheetCache::Instance().AddAlone(prepared);
    mUploaded = true;
    mUploadedGray = request.gray;
    return &mRegion;
}

} // namespace engine
