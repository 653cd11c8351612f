// A function to call later, tied to the life of the entity that it belongs to.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

#include <functional>
#include <memory>

namespace engine
{

// Marks work that has to happen whatever has been destroyed in the meantime: `{kUnowned, [] { ... }}`.
inline constexpr struct Unowned
{
} kUnowned;

// Written `{this, &Panel::OnClickClose}` or `{this, [this] { ... }}`. Calling it does nothing when it is empty or
// its owner is gone; an exception ends the function only and is logged.
template <class... Args>
class Callback
{
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(Unowned, Function function) : mFunction(std::make_shared<const Function>(std::move(function))) {}
    Callback(const Entity* owner, Function function) : Callback(kUnowned, std::move(function)) { mOwner = owner->Id(); }
    template <class Owner, class Base, class... Params>
    Callback(Owner* owner, void (Base::*method)(Params...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); })
    {
    }

    explicit operator bool() const { return mFunction && (mOwner == EntityId{} || Entity::Resolve(mOwner)); }
    bool BelongsTo(const Entity* owner) const { return mOwner == owner->Id(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto function = mFunction; // the function may replace this very callback
        RunGuarded([&] { (*function)(std::forward<Args>(args)...); });
    }

private:
    std::shared_ptr<const Function> mFunction;
    EntityId mOwner;
};

using Action = Callback<>;

} // namespace engine
