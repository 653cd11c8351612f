// A texture that a camera or a video player draws into.
#pragma once

#include "engine/graphics/Texture.h"

#include <memory>

namespace engine
{

class RenderTexture final : public Texture
{
public:
    using Texture::Texture;

    // A transparent texture of that size, from the pool if it has one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    // Gives it back to the pool, which hands it out again once nothing else refers to it.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
};

} // namespace engine
