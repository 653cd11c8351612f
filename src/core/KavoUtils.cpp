/*
 * Creates, places and finds scene objects and reads packaged text files. The creating functions
 * that take a placement all end in AddChild, so parent and local transform are set in one way,
 * while the searches answer null for a missing parent or name.
 */
#include "core/KavoUtils.h"

#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace larkspur::KavoUtils
{

GameObject& Instantiate(std::string_view path, Handle<GameObject> parent)
{
    return engine::Instantiate(path, parent.Get());
}

// Unlike the overload above, this one replaces the template's own placement, even with the default
// rotation and scale.
GameObject& Instantiate(std::string_view path, Handle<GameObject> parent, Vec3 localPos, float localRotation,
                        Vec3 localScale)
{
    return AddChild(engine::Instantiate(path), parent, localPos, localRotation, localScale);
}

GameObject& AddChild(GameObject& child, Handle<GameObject> parent, Vec3 localPos, float localRotation, Vec3 localScale)
{
    // The parent comes first because the local values that follow are relative to it.
    child.SetParent(parent.Get());
    child.SetLocalPosition(localPos);
    child.SetLocalRotation(localRotation);
    child.SetLocalScale(localScale);
    return child;
}

GameObject& CreateGameObject(std::string name, Handle<GameObject> parent, Vec3 localPos, float localRotation,
                             Vec3 localScale)
{
    return AddChild(GameObject::Create(std::move(name)), parent, localPos, localRotation, localScale);
}

Transform& CreateTransform(std::string name, Handle<GameObject> parent)
{
    return CreateGameObject(std::move(name), parent);
}

GameObject* FindGameObjectByName(Handle<GameObject> parent, std::string_view name)
{
    if (!parent)
        return nullptr;
    // When several children share the name, the first in child order is returned.
    const auto child = std::ranges::find(parent->Children(), name, &GameObject::Name);
    return child == parent->Children().end() ? nullptr : *child;
}

GameObject* FindGameObjectByNameInAllChildren(Handle<GameObject> parent, std::string_view name)
{
    return parent ? parent->FindDescendant(name) : nullptr;
}

std::optional<std::string> ReadStreamingAssets(std::string_view path)
{
    std::optional<std::string> text = ReadFile(StreamingAssetsPath(path));
    // An empty file is turned into nothing, so callers have one failure case to test instead of
    // two.
    return text && !text->empty() ? text : std::nullopt;
}

} // namespace larkspur::KavoUtils
