// How a scene or panel reaches the named objects of its own tree. Each is a member, declared in one line:
//
//     Cached<GameObject> ccFrame{this, "Frame"};
//     Cached<Image> ccBg_Image{this, "Bg"};
//     Cached<Animator> ccUIWin_Animator{this}; // on the class's own object
//
// and read like a property: `ccBg_Image().SetAlpha(0)`. An object is its own transform, so `ccFrameTransform` would
// be another Cached<GameObject>.
#pragma once

#include "core/Prelude.h"

#include <optional>

namespace larkspur
{

// Looks its object up on first use, and again only when that one is missing or destroyed.
class CachedObject
{
public:
    explicit CachedObject(const Component* owner, std::string_view name = {}) : mOwner(owner), mName(name) {}

protected:
    GameObject* FindObject() const;
    // Throws when there is no such object.
    GameObject& RequireObject() const;

private:
    const Component* mOwner;
    std::string_view mName;
    mutable Handle<GameObject> mObject;
};

// `()` throws when the object or its component is missing; Find yields nothing for a missing component.
template <class T>
class Cached : public CachedObject
{
public:
    using CachedObject::CachedObject;

    T* Find() const
    {
        if (!mComponent)
            mComponent = RequireObject().template Find<T>();
        return mComponent.Get();
    }

    T& operator()() const
    {
        T* component = Find();
        if (!component)
            ThrowMissingComponent(RequireObject(), typeid(T));
        return *component;
    }

private:
    mutable Handle<T> mComponent;
};

template <>
class Cached<GameObject> : public CachedObject
{
public:
    using CachedObject::CachedObject;

    GameObject* Find() const { return FindObject(); }
    GameObject& operator()() const { return RequireObject(); }
};

// All components of one class on an object, as they were at the first read.
template <class T>
class CachedArray : public CachedObject
{
public:
    using CachedObject::CachedObject;

    const std::vector<Handle<T>>& operator()() const
    {
        if (mComponents)
            return *mComponents;
        const GameObject& object = RequireObject();
        mComponents.emplace();
        for (const auto& component : object.Components())
            if (T* found = dynamic_cast<T*>(component.get()))
                mComponents->emplace_back(found);
        return *mComponents;
    }

private:
    mutable std::optional<std::vector<Handle<T>>> mComponents;
};

} // namespace larkspur
