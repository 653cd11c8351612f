// Scenes and templates: trees of objects read from text files (see docs/templates.md).
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"

namespace engine
{

enum class LoadMode
{
    Single,   // first destroys every object that is not kept across scenes
    Additive, // lays the scene over what is there
};

// The load takes place early in the next frame. A faulty file is logged, and nothing changes.
void LoadScene(std::string name, LoadMode mode = LoadMode::Single);
bool IsLoadingScene();
bool SceneExists(std::string_view name);
// The scene last loaded in single mode.
const std::string& ActiveSceneName();
// Raised after a single load has destroyed the old scene, before the new one is created.
Event<>& SceneChanging();

// A copy of the template at a resource path. Throws an AssetError when it is missing or faulty.
GameObject& Instantiate(std::string_view path, GameObject* parent = nullptr);
bool TemplateExists(std::string_view path);

// Drops what the engine has loaded and can load again when it is next needed.
void UnloadUnusedAssets();
// Raised by UnloadUnusedAssets, for everything that keeps a cache of assets.
Event<>& UnloadingAssets();

// The top-level objects, in drawing order.
const std::vector<GameObject*>& RootObjects();
// The first active object of that name, in hierarchy order.
GameObject* FindActiveObject(std::string_view name);
// Calls an operation by name on the components of the named active object; logs an error when nobody takes it.
void SendMessage(std::string_view objectName, std::string_view operation, const std::string& payload = {});

} // namespace engine
