// A named node of the scene's tree that carries components. Every object is its own transform.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>

namespace engine
{

enum class Placement
{
    KeepLocal, // an object with anchors of its own keeps its distance from them instead
    KeepWorld,
};

enum class Search
{
    ActiveOnly,
    IncludeInactive,
};

[[noreturn]] void ThrowMissingComponent(const GameObject& object, const std::type_info& type);

// The scene owns its objects. A reference to one stays usable until the end of the frame; keep a Handle for longer.
class GameObject final : public Transform
{
    struct Key
    {
    };

public:
    GameObject(Key, std::string name) : mName(std::move(name)) {}

    // An empty, active object; without a parent it stands at the top level.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // A copy of this tree with the same names, local placement and described fields.
    GameObject& Clone(GameObject* parent = nullptr) const;
    // At the end of the frame, with everything below it.
    void Destroy();
    void DestroyImmediately();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // The names from the top level down to this object, joined with "/".
    std::string Path() const;

    bool IsActiveSelf() const { return mActiveSelf; }
    // Active itself, and so are all its ancestors.
    bool IsActive() const { return mActive; }
    void SetActive(bool active);

    // Moves the object to the top level, where single scene loads then leave it alone.
    void KeepAcrossScenes();

    // The number of a layer (see Layers.h).
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    // Makes this the parent's last child, or a top-level object.
    void SetParent(GameObject* parent, Placement placement = Placement::KeepWorld);
    bool IsWithin(const GameObject& ancestorOrSelf) const;
    int SiblingIndex() const;
    // The index is clamped to the siblings that exist.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The first direct child of that name; "a/b" goes down two levels.
    GameObject* FindChild(std::string_view path) const;
    // Direct children first, then each child's subtree in order. Inactive objects are found too.
    GameObject* FindDescendant(std::string_view name) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    Component& AddComponent(ComponentFactory factory);

    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }

    // The first component that is a T, if any.
    template <class T>
    T* Find() const
    {
        for (const auto& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // The same, but throws when there is none.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            ThrowMissingComponent(*this, typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : AddComponent<T>();
    }

    // On this object or its nearest ancestor that has one.
    template <class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !mParent ? found : mParent->FindInParents<T>();
    }

    // Every T on this object and below it, depth first, parents before children.
    template <class T>
    std::vector<T*> FindAllInTree(Search search = Search::IncludeInactive) const
    {
        std::vector<T*> all;
        VisitTree(search, [&all](const GameObject& object) {
            for (const auto& component : object.mComponents)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* FindInTree(Search search = Search::IncludeInactive) const
    {
        const std::vector<T*> all = FindAllInTree<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    // Offers the operation to every component. Returns whether any knew it.
    bool SendMessage(std::string_view operation, const std::string& payload = {});

private:
    friend class Component;
    friend class World;

    template <class Visitor>
    void VisitTree(Search search, const Visitor& visit) const
    {
        visit(*this);
        for (const GameObject* child : mChildren)
            if (search == Search::IncludeInactive || child->mActiveSelf)
                child->VisitTree(search, visit);
    }

    void RequireAlive() const;
    std::vector<GameObject*>& Siblings() const;

    bool mActive = false;
    bool mActiveSelf = true;
    bool mTopLevel = false; // neither this nor a parent: a tree that is not in the scene, such as a template
    bool mKeptAcrossScenes = false;
    bool mDying = false;
    int mLayer = 0;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::string mName;
};

} // namespace engine
