// The game's toolbox over the scene: making, placing and finding objects, packaged files and the screen's insets.
#pragma once

#include "core/Prelude.h"

namespace engine
{
class Camera;
class Canvas;
class SkinnedMeshRenderer;
class Texture;
} // namespace engine

// A parent that is missing or destroyed means the top level. Rotations are in degrees.
namespace larkspur::KavoUtils
{

// A copy of the template at a resource path, with the template's local placement. Throws when there is no such
// template.
GameObject& Instantiate(std::string_view path, Handle<GameObject> parent = {});
GameObject& Instantiate(std::string_view path, Handle<GameObject> parent, Vec3 localPos, float localRotation = 0,
                        Vec3 localScale = Vec3(1));

GameObject& AddChild(GameObject& child, Handle<GameObject> parent, Vec3 localPos = Vec3(0), float localRotation = 0,
                     Vec3 localScale = Vec3(1));
GameObject& CreateGameObject(std::string name, Handle<GameObject> parent, Vec3 localPos = Vec3(0),
                             float localRotation = 0, Vec3 localScale = Vec3(1));
Transform& CreateTransform(std::string name, Handle<GameObject> parent);

// Among the direct children only.
GameObject* FindGameObjectByName(Handle<GameObject> parent, std::string_view name);
// Direct children first, then each child's subtree in order; inactive objects too, but never the parent itself.
GameObject* FindGameObjectByNameInAllChildren(Handle<GameObject> parent, std::string_view name);

template <class T>
T* FindComponent(Handle<GameObject> parent, std::string_view name)
{
    const GameObject* object = FindGameObjectByNameInAllChildren(parent, name);
    return object ? object->Find<T>() : nullptr;
}

// Nothing for a file that is missing or empty.
std::optional<std::string> ReadStreamingAssets(std::string_view path);

// The canvas of the active object "Canvas". Throws when there is none.
Canvas& RootCanvas();

// The insets of the safe area, as fractions of the screen's width or height.
float safeAreaLeft();
float safeAreaTop();
float safeAreaRight();
float safeAreaBottom();

// A new texture that holds one picture taken by the camera.
std::shared_ptr<Texture> Snapshoot(Camera& camera, int width, int height);

// A mask with one bit for each named layer.
std::uint32_t NameToLayer(std::span<const std::string> names);
// Moves every renderer on the object and its active descendants to that layer.
void SetAllRenderersLayer(GameObject& object, std::string_view layerName);
// Binds the skin's renderer to the target bones of the same names, moves it up beside the skin, and destroys the skin.
SkinnedMeshRenderer& Skin2Skeleton(GameObject& newSkin, std::span<const Handle<GameObject>> targetBones);

} // namespace larkspur::KavoUtils
