// Weak, typed references to things that the scene may destroy at any time.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine
{

class Entity;

// A place in the table of entities and the number of times that place has been reused. Zero is empty.
struct EntityId
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

// The base of everything that a handle can point at and that can own a callback.
class Entity
{
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return mId; }
    bool IsAlive() const { return Resolve(mId) != nullptr; }

    static Entity* Resolve(EntityId id)
    {
        return id.index < sSlots.size() && sSlots[id.index].generation == id.generation ? sSlots[id.index].entity
                                                                                        : nullptr;
    }

protected:
    // Empties every handle to this entity, ahead of the release of its memory.
    void Expire();

private:
    struct Slot
    {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };

    static inline std::vector<Slot> sSlots;
    static inline std::vector<std::uint32_t> sFreeSlots;
    EntityId mId;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

// Reads as empty once its target is destroyed; `->` and `*` then throw.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(T* target) : mId(target ? target->Id() : EntityId{}) {}
    Handle(T& target) : mId(target.Id()) {}
    template <class Derived>
    requires std::derived_from<Derived, T> Handle(Handle<Derived> other) : mId(other.Id()) {}

    T* Get() const { return static_cast<T*>(Entity::Resolve(mId)); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (!target)
            ThrowEmptyHandle(typeid(T));
        return *target;
    }

    explicit operator bool() const { return Entity::Resolve(mId) != nullptr; }
    bool operator==(const Handle&) const = default;
    EntityId Id() const { return mId; }

private:
    EntityId mId;
};

} // namespace engine
