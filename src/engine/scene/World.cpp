/*
 * Owns the objects and takes their components through creation, enabling, start, frame steps and
 * destruction. Link and Unlink change the tree; RefreshActive then works out the active flags and
 * runs the steps that follow from them. Those steps may change the world again, so the loops here
 * use handles, indices or copied lists and check each component before calling it. Destroyed
 * entities expire at once but keep their memory in mGraveyard until DestroyDoomed, so raw pointers
 * still held further up the call stack stay readable.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

// Pairs each entity of a copied tree with its copy.
struct World::Copies : FieldContext
{
    // A binary search, so CopyTree must sort the pairs first. An entity outside the copied tree
    // maps to itself: the copy then refers to the same one as the source.
    Entity* Remap(Entity* original) const override
    {
        const auto found = std::ranges::lower_bound(entities, original, {}, &std::pair<Entity*, Entity*>::first);
        return found != entities.end() && found->first == original ? found->second : original;
    }

    std::vector<std::pair<Entity*, Entity*>> entities;
    std::vector<std::pair<Component*, Component*>> components;
};

GameObject& World::NewObject(std::string name)
{
    auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
    const std::size_t index = object->Id().index;
    // Growing moves the owning pointers and not the objects, so references to objects stay valid.
    if (index >= mObjects.size())
        mObjects.resize(index + 1);
    return *(mObjects[index] = std::move(object));
}

GameObject& World::CopyTree(const GameObject& source)
{
    Copies copies;
    // The whole structure comes before any field, because a field may refer to an entity further
    // on in the tree.
    GameObject& root = CopyStructure(source, copies);
    std::ranges::sort(copies.entities);

    for (const auto& [original, copy] : copies.components)
    {
        mSourceFields.Clear();
        mCopyFields.Clear();
        original->Describe(mSourceFields);
        copy->Describe(mCopyFields);
        // Fields are paired by index, which works because both components have the same class.
        // Describe must therefore list the same fields in the same order for both.
        for (std::size_t i = 0; i < mCopyFields.All().size(); ++i)
            mCopyFields.All()[i].copy(mCopyFields.All()[i].value, mSourceFields.All()[i].value, copies);
    }
    return root;
}

GameObject& World::CopyStructure(const GameObject& source, Copies& copies)
{
    GameObject& copy = NewObject(source.mName);
    copy.CopyPlacement(source);
    // The own flag is copied, but not the effective mActive, so the copy's components run no
    // life-cycle steps until it is linked and refreshed.
    copy.mActiveSelf = source.mActiveSelf;
    copy.mLayer = source.mLayer;
    copies.entities.emplace_back(Entity::Resolve(source.Id()), &copy);

    for (const auto& original : source.mComponents)
    {
        Component& component = copy.AddComponent(original->mFactory);
        component.mEnabled = original->mEnabled;
        copies.entities.emplace_back(original.get(), &component);
        copies.components.emplace_back(original.get(), &component);
    }
    // The children are attached without Link, which would refit them to the parent; their
    // placement has just been copied.
    for (const GameObject* child : source.mChildren)
        copy.mChildren.emplace_back(&CopyStructure(*child, copies))->mParent = &copy;
    return copy;
}

void World::Link(GameObject& object, GameObject* parent)
{
    // Taking the object out first keeps it from being listed twice. The parent and the top-level
    // flag must be set before Siblings is asked for the new list.
    Unlink(object);
    object.mParent = parent;
    object.mTopLevel = !parent;
    object.Siblings().push_back(&object);

    // Fitting can move the object. One anchored at the parent's centre gets its old local position
    // back; others keep the result of the fitting.
    const Vec3 position = object.LocalPosition();
    object.FitToParent();
    if (object.IsAnchoredAtCenter())
        object.SetLocalPosition(position);
}

void World::Unlink(GameObject& object)
{
    // An object outside the scene is in no list. The erasing needs the old parent, so it comes
    // before the fields are cleared.
    if (object.mParent || object.mTopLevel)
        std::erase(object.Siblings(), &object);
    object.mParent = nullptr;
    object.mTopLevel = false;
}

void World::RefreshActive(GameObject& tree)
{
    GameObject* const trees[] = {&tree};
    RefreshActive(trees);
}

void World::RefreshActive(std::span<GameObject* const> trees)
{
    // The steps may change the tree, so they run only after it has been walked.
    const std::size_t begin = mAffected.size();
    for (GameObject* tree : trees)
        SpreadActive(*tree);
    // Each call handles its own stretch of the stack. If a call holds entries 0 to 2 and a step
    // activates an object with two components, the nested call uses 3 and 4 and cuts the stack
    // back to 3. An entry whose component has been destroyed meanwhile is skipped.
    for (std::size_t i = begin, end = mAffected.size(); i < end; ++i)
        if (Component* component = mAffected[i].Get())
            RefreshRunning(*component);
    mAffected.resize(begin);
}

void World::SpreadActive(GameObject& object)
{
    const bool active =
        object.mActiveSelf && !object.mDying && (object.mParent ? object.mParent->mActive : object.mTopLevel);
    // The children depend on this flag alone from above, so if it has not changed, nothing below
    // needs a visit.
    if (active == object.mActive)
        return;

    object.mActive = active;
    for (const auto& component : object.mComponents)
    {
        if (!active)
            component->StopAllSequences();
        mAffected.emplace_back(*component);
    }
    for (GameObject* child : object.mChildren)
        SpreadActive(*child);
}

void World::RefreshRunning(Component& component)
{
    // Asked twice, because OnCreate may itself deactivate the object or destroy the component.
    // OnCreate runs on the first activation even if the component is disabled.
    const auto present = [&] { return component.mObject->mActive && !component.mDying; };
    if (present() && !std::exchange(component.mCreated, true))
        RunGuarded([&] { component.OnCreate(); });

    const bool running = present() && component.mEnabled;
    // The new state is stored before the step is called, so a nested refresh from within that step
    // finds nothing left to do.
    if (std::exchange(component.mRunning, running) == running)
        return;
    if (running && !std::exchange(component.mStartQueued, true))
        mUnstarted.emplace_back(component);
    RunGuarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::Destroy(GameObject& object)
{
    if (std::exchange(object.mDying, true))
        return;
    // With mDying set, this turns the whole tree inactive, so the OnDisable steps come before the
    // first OnDestroy.
    RefreshActive(object);

    // The whole tree is still there while its components take their leave.
    for (Component* component : object.FindAllInTree<Component>())
        Dismiss(*component);
    Unlink(object);
    Bury(object);
}

void World::Destroy(Component& component)
{
    if (component.mDying)
        return;
    Dismiss(component);

    auto& siblings = component.mObject->mComponents;
    // Searched for only after Dismiss, since OnDestroy may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    mGraveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Dismiss(Component& component)
{
    if (std::exchange(component.mDying, true))
        return;
    // mDying is already set, so this can only stop the component: OnDisable runs if it was
    // running. OnDestroy follows only where OnCreate has run.
    RefreshRunning(component);
    if (component.mCreated)
        RunGuarded([&] { component.OnDestroy(); });
    component.StopAllSequences();
}

void World::Bury(GameObject& object)
{
    // A buried object has left its slot, so moving it out a second time must be avoided.
    if (!object.IsAlive())
        return;
    for (GameObject* child : object.mChildren)
        Bury(*child);
    for (const auto& component : object.mComponents)
    {
        component->mDying = true;
        component->Expire();
    }
    object.mDying = true;
    object.Expire();
    mGraveyard.push_back(std::move(mObjects[object.Id().index]));
}

void World::DestroyScene()
{
    // Walks a copy, because each Destroy removes its root from mRoots.
    for (GameObject* root : std::vector(mRoots))
        if (!root->mKeptAcrossScenes)
            Destroy(*root);
}

void World::Clear()
{
    // Objects kept across scenes go too, as do roots that an OnDestroy adds on the way.
    while (!mRoots.empty())
        Destroy(*mRoots.back());
}

void World::RunStartSteps()
{
    // A start step may queue more of them.
    for (std::size_t i = 0; i < mUnstarted.size(); ++i)
    {
        Component* component = mUnstarted[i].Get();
        if (!component)
            continue;
        // A component disabled while waiting gives up its place and queues again when next
        // enabled. A running one keeps the flag for good, so OnStart is not repeated.
        component->mStartQueued = component->mRunning;
        if (!component->mRunning)
            continue;
        if (component->mHasFrameStep)
            mStepping.emplace_back(component);
        RunGuarded([&] { component->OnStart(); });
    }
    mUnstarted.clear();
}

void World::RunFrameSteps()
{
    // OnUpdate must not lead to RunStartSteps, which appends to this list and could invalidate the
    // loop. Disabled components stay listed and are passed over.
    for (const Handle<Component> handle : mStepping)
        if (Component* component = handle.Get(); component && component->mRunning)
            RunGuarded([&] { component->OnUpdate(); });
    std::erase_if(mStepping, [](Handle<Component> component) { return !component; });
}

void World::DestroyDoomed()
{
    // Goes by index, since destroying one entity may doom others. An entity that is already gone
    // gives null in both casts.
    for (std::size_t i = 0; i < mDoomed.size(); ++i)
    {
        if (auto* object = dynamic_cast<GameObject*>(mDoomed[i].Get()))
            Destroy(*object);
        else if (auto* component = dynamic_cast<Component*>(mDoomed[i].Get()))
            Destroy(*component);
    }
    mDoomed.clear();
    mGraveyard.clear();
}

void World::NotifyFocus(bool focused)
{
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit()
{
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void World::NotifyAll(const std::function<void(Component&)>& notify)
{
    // Collected before the first call, then checked again, as one notification may destroy or
    // deactivate components that are still to come.
    std::vector<Component*> components;
    for (const GameObject* root : mRoots)
        std::ranges::copy(root->FindAllInTree<Component>(Search::ActiveOnly), std::back_inserter(components));
    for (Component* component : components)
        if (component->IsAlive() && component->mObject->mActive)
            RunGuarded([&] { notify(*component); });
}

} // namespace engine
