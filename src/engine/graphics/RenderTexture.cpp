/*
 * Lends out textures by exact size from a small pool that lasts for the run. ReleaseTemporary puts
 * them in, and GetTemporary takes out the first that fits or makes a new one.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/base/RunState.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr std::size_t kPoolSize = 4;

struct Pool
{
    std::vector<std::shared_ptr<RenderTexture>> textures;
};

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height)
{
    auto& pool = RunState<Pool>().textures;
    const auto found = std::ranges::find_if(pool, [&](const std::shared_ptr<RenderTexture>& texture) {
        // A count of one means that the pool is the sole owner; a texture still in use elsewhere
        // is passed over.
        return texture.use_count() == 1 && texture->Width() == width && texture->Height() == height;
    });
    if (found == pool.end())
        return std::make_shared<RenderTexture>(width, height);

    std::shared_ptr<RenderTexture> texture = std::move(*found);
    pool.erase(found);
    texture->SetPixels(Bitmap(width, height));
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture)
{
    if (!texture)
        return;
    auto& pool = RunState<Pool>().textures;
    // A fifth texture pushes out the one that was released first.
    if (pool.size() == kPoolSize)
        pool.erase(pool.begin());
    pool.push_back(std::move(texture));
}

} // namespace engine
