/*
 * Loads scenes and templates from XML trees. Scene requests wait in a queue until
 * RunPendingSceneLoads takes them in order, whereas a template is read on first use, kept as an
 * original and cloned by each Instantiate. The queue, the active scene's name, the template cache
 * and the two events share one state object.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Files.h"
#include "engine/base/RunState.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TreeReader.h"
#include "engine/scene/World.h"

#include <malloc.h>

#include <map>

namespace engine
{
namespace
{

struct SceneLoad
{
    std::string name;
    LoadMode mode;
};

struct Scenes
{
    std::vector<SceneLoad> pending;
    std::string active;
    std::map<std::string, Handle<GameObject>, std::less<>> templates;
    Event<> changing;
    Event<> unloading;
};

std::string ScenePath(std::string_view name)
{
    return fmt::format("scenes/{}", name);
}

void Load(const SceneLoad& load)
{
    World& world = RunState<World>();
    // Reading comes before any destruction, so a file that fails to load leaves the current scene
    // as it was.
    GameObject& holder = ReadTree(LoadXml(ScenePath(load.name)));
    if (load.mode == LoadMode::Single)
    {
        world.DestroyScene();
        RunState<Scenes>().active = load.name;
        SceneChanging()();
    }

    // Every creation step finds the whole scene in place.
    const std::vector<GameObject*> roots = holder.Children();
    // The loop runs over a copy of the child list, because Link takes each root away from the
    // holder.
    for (GameObject* root : roots)
        world.Link(*root, nullptr);
    holder.DestroyImmediately();
    world.RefreshActive(roots);
}

GameObject* FindActive(const std::vector<GameObject*>& objects, std::string_view name)
{
    for (GameObject* object : objects)
    {
        // An inactive object has no active descendants, so its whole subtree can be skipped.
        if (!object->IsActive())
            continue;
        if (GameObject* found = object->Name() == name ? object : FindActive(object->Children(), name))
            return found;
    }
    return nullptr;
}

} // namespace

void LoadScene(std::string name, LoadMode mode)
{
    RunState<Scenes>().pending.push_back({std::move(name), mode});
}

void RunPendingSceneLoads()
{
    // The queue is emptied before the first load, so a LoadScene called during a load waits for
    // the next call of this function. Each load is guarded separately, and a failed one does not
    // stop those after it.
    for (const SceneLoad& load : std::exchange(RunState<Scenes>().pending, {}))
        RunGuarded([&] { Load(load); });
}

bool IsLoadingScene()
{
    // Already false while the loads taken from the queue are being carried out, unless a new one
    // has been requested.
    return !RunState<Scenes>().pending.empty();
}

bool SceneExists(std::string_view name)
{
    return TemplateExists(ScenePath(name));
}

const std::string& ActiveSceneName()
{
    return RunState<Scenes>().active;
}

Event<>& SceneChanging()
{
    return RunState<Scenes>().changing;
}

GameObject& Instantiate(std::string_view path, GameObject* parent)
{
    auto& templates = RunState<Scenes>().templates;
    auto original = templates.find(path);
    // A failed read throws before anything is stored, so the next call tries the file again.
    if (original == templates.end())
        original = templates.emplace(path, ReadTree(LoadXml(path))).first;
    return original->second->Clone(parent);
}

bool TemplateExists(std::string_view path)
{
    return FileExists(ResourcePath(path) + ".xml");
}

void UnloadUnusedAssets()
{
    for (const auto& [path, original] : std::exchange(RunState<Scenes>().templates, {}))
        original->DestroyImmediately();
    UnloadingAssets()();
    // With glibc this returns freed heap memory to the system, so it comes after the listeners
    // have dropped their caches.
    malloc_trim(0);
}

Event<>& UnloadingAssets()
{
    return RunState<Scenes>().unloading;
}

const std::vector<GameObject*>& RootObjects()
{
    return RunState<World>().Roots();
}

GameObject* FindActiveObject(std::string_view name)
{
    return FindActive(RootObjects(), name);
}

void SendMessage(std::string_view objectName, std::string_view operation, const std::string& payload)
{
    GameObject* object = FindActiveObject(objectName);
    if (!object || !object->SendMessage(operation, payload))
        LogError("No active object \"{}\" takes the message \"{}\"", objectName, operation);
}

} // namespace engine
