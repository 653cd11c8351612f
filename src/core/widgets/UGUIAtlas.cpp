#include "core/widgets/UGUIAtlas.h"

#include "engine/graphics/SpriteAtlas.h"

namespace larkspur
{

namespace
{

// An atlas is its own index by name, so only the atlases need remembering; a missing one as null.
struct Atlases
{
    std::map<UGUIAtlas::AtlasType, const SpriteAtlas*> byType;
};

} // namespace

const Sprite* UGUIAtlas::GetSprite(AtlasType type, std::string_view name)
{
    const auto [entry, isNew] = RunState<Atlases>().byType.try_emplace(type);
    if (isNew)
        entry->second = LoadAtlas(fmt::format("UI/{}", EnumName(type)));
    return entry->second ? entry->second->Find(name) : nullptr;
}

} // namespace larkspur
