// Sprites by the kind of their atlas and their bare name.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace engine
{
class Sprite;
}

namespace larkspur
{

class UGUIAtlas
{
public:
    enum class AtlasType
    {
        DressUp,
        Editor,
        Tiles,
        DressUpIcon,
        Half,
        UI,
    };
    // So that `UGUIAtlas::Tiles` will do.
    using enum AtlasType;

    friend constexpr auto EnumNames(AtlasType)
    {
        return NamesFrom(0, "DressUp", "Editor", "Tiles", "DressUpIcon", "Half", "UI");
    }

    // Null when the atlas has no such sprite.
    static const Sprite* GetSprite(AtlasType type, std::string_view name);
};

} // namespace larkspur
