/*
 * Carries out the tree operations of scene objects and hands to World what concerns the scene as a
 * whole: making, copying, linking and destroying objects and refreshing which of them are active.
 * A change of parent first checks both objects, then alters the links, and refreshes activity
 * last, once the placement is final. Sibling order is the order of the list that Siblings returns,
 * either the parent's children or the scene's roots.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/RunState.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine
{

void ThrowMissingComponent(const GameObject& object, const std::type_info& type)
{
    throw std::logic_error(fmt::format("\"{}\" has no {}", object.Path(), TypeName(type)));
}

GameObject& GameObject::Create(std::string name, GameObject* parent)
{
    GameObject& object = RunState<World>().NewObject(std::move(name));
    object.SetParent(parent, Placement::KeepLocal);
    return object;
}

GameObject& GameObject::Clone(GameObject* parent) const
{
    RequireAlive();
    GameObject& copy = RunState<World>().CopyTree(*this);
    copy.SetParent(parent, Placement::KeepLocal);
    return copy;
}

void GameObject::Destroy()
{
    RunState<World>().Doom(*this);
}

void GameObject::DestroyImmediately()
{
    RunState<World>().Destroy(*this);
}

std::string GameObject::Path() const
{
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void GameObject::SetActive(bool active)
{
    RequireAlive();
    // Activity is worked out again only when the object's own flag really changes.
    if (std::exchange(mActiveSelf, active) != active)
        RunState<World>().RefreshActive(*this);
}

void GameObject::KeepAcrossScenes()
{
    SetParent(nullptr);
    mKeptAcrossScenes = true;
}

void GameObject::SetParent(GameObject* parent, Placement placement)
{
    RequireAlive();
    if (parent)
        parent->RequireAlive();
    // IsWithin also counts the object itself, so this refuses both a cycle and an object as its
    // own parent.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", Path(), parent->Path()));
    // Without a new parent the top-level flag decides, not mParent: a tree outside the scene has
    // no parent either, yet it still has to be linked.
    if (parent ? parent == mParent : mTopLevel)
        return;

    World& world = RunState<World>();
    if (placement == Placement::KeepLocal)
    {
        world.Link(*this, parent);
    }
    else
    {
        // These values depend on the old parent, so they are read before Link and turned into
        // local ones after it. With plain scales and no rotation, a child at world X 13 gets local
        // X 8 under a parent at 5.
        const Vec3 position = Position();
        const Vec3 scale = WorldScale();
        const float rotation = Rotation();
        const Vec2 size = Size();
        world.Link(*this, parent);
        SetSize(size);
        SetPosition(position);
        SetWorldScale(scale);
        SetRotation(rotation);
    }
    world.RefreshActive(*this);
}

bool GameObject::IsWithin(const GameObject& ancestorOrSelf) const
{
    return this == &ancestorOrSelf || (mParent && mParent->IsWithin(ancestorOrSelf));
}

int GameObject::SiblingIndex() const
{
    const std::vector<GameObject*>& siblings = Siblings();
    // An object that is not in the list gets the list's size as its index.
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    RequireAlive();
    std::vector<GameObject*>& siblings = Siblings();
    // The index counts the siblings without this object: moving A to 2 in A, B, C first leaves B,
    // C and then gives B, C, A. An object that was not in the list is not inserted.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

GameObject* GameObject::FindChild(std::string_view path) const
{
    // Without a slash, substr takes the whole path. Only the first child with a matching name is
    // followed, even if a later namesake has the rest of the path.
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(mChildren, path.substr(0, slash), &GameObject::mName);
    if (child == mChildren.end())
        return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

GameObject* GameObject::FindDescendant(std::string_view name) const
{
    if (const auto child = std::ranges::find(mChildren, name, &GameObject::mName); child != mChildren.end())
        return *child;
    for (const GameObject* child : mChildren)
        if (GameObject* found = child->FindDescendant(name))
            return found;
    return nullptr;
}

Component& GameObject::AddComponent(ComponentFactory factory)
{
    RequireAlive();
    Component& component = *mComponents.emplace_back(factory());
    // The owner is set after construction, so a component's constructor cannot use Object() yet.
    component.mObject = this;
    component.mFactory = factory;
    if (mActive)
        RunState<World>().RefreshRunning(component);
    return component;
}

bool GameObject::SendMessage(std::string_view operation, const std::string& payload)
{
    bool known = false;
    // Walking by index stays valid if a handler adds a component and the list reallocates. A
    // handler that fails under RunGuarded still counts as knowing the operation.
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        if (!RunGuarded([&] { known |= mComponents[i]->OnMessage(operation, payload); }))
            known = true;
    return known;
}

void GameObject::RequireAlive() const
{
    if (!IsAlive())
        throw std::logic_error(fmt::format("Used the destroyed object \"{}\"", mName));
}

std::vector<GameObject*>& GameObject::Siblings() const
{
    return mParent ? mParent->mChildren : RunState<World>().Roots();
}

} // namespace engine
