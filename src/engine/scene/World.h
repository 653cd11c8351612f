// Owns the objects and drives their life cycle. Game code reaches it through GameObject and Scenes.h.
#pragma once

#include "engine/scene/Fields.h"

namespace engine
{

class World
{
public:
    // An object outside the scene: it stays inactive until it, or its tree, is put at the top level or under a parent.
    GameObject& NewObject(std::string name);
    // A copy outside the scene.
    GameObject& CopyTree(const GameObject& source);

    std::vector<GameObject*>& Roots() { return mRoots; }
    // Changes the tree only; follow it with RefreshActive.
    void Link(GameObject& object, GameObject* parent);
    void Unlink(GameObject& object);
    // Brings the trees' active flags up to date, then runs the life-cycle steps that the change calls for.
    void RefreshActive(std::span<GameObject* const> trees);
    void RefreshActive(GameObject& tree);
    void RefreshRunning(Component& component);

    // Marks an object or a component for the end of the frame.
    void Doom(Entity& entity) { mDoomed.emplace_back(entity); }
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyScene();
    void Clear();

    void RunStartSteps();
    void RunFrameSteps();
    // Destroys what was marked, and releases the memory of everything that this frame has destroyed.
    void DestroyDoomed();
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    struct Copies;

    GameObject& CopyStructure(const GameObject& source, Copies& copies);
    void SpreadActive(GameObject& object);
    void Dismiss(Component& component);
    void Bury(GameObject& object);
    void NotifyAll(const std::function<void(Component&)>& notify);

    std::vector<std::unique_ptr<GameObject>> mObjects; // by the index of their id
    std::vector<GameObject*> mRoots;
    std::vector<Handle<Component>> mUnstarted;
    std::vector<Handle<Component>> mStepping;
    std::vector<Handle<Component>> mAffected; // a stack: a life-cycle step may activate further objects
    std::vector<Handle<Entity>> mDoomed;
    std::vector<std::unique_ptr<Entity>> mGraveyard;
    Fields mSourceFields;
    Fields mCopyFields;
};

} // namespace engine
