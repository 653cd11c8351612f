// The sprites of one folder of the art, by their bare names. An atlas lives as long as the process.
#pragma once

#include "engine/graphics/Sprite.h"

#include <map>

namespace engine
{

class SpriteAtlas
{
public:
    // `index` is the text of an .atlas file; a faulty line is logged and left out.
    SpriteAtlas(const std::string& folder, std::string_view index);

    // Null when there is none.
    const Sprite* Find(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return mSprites; }

private:
    std::map<std::string, Sprite, std::less<>> mSprites;
};

// Only the last part of the path counts: "UI/Tiles" is the atlas "Tiles". Null when there is none.
const SpriteAtlas* LoadAtlas(std::string_view path);

} // namespace engine
