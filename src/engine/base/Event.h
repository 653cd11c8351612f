// A list of callbacks that are all called, in the order in which they were added.
#pragma once

#include "engine/base/Callback.h"

namespace engine
{

// Names one handler of an event. Zero is none.
enum class Subscription : std::uint32_t
{
};

// A handler added while the event is raised waits for the next time; one removed then is no longer called.
template <class... Args>
class Event
{
public:
    Subscription Add(Callback<Args...> callback)
    {
        if (mDepth == 0)
            std::erase_if(mHandlers, [](const Handler& handler) { return !handler.callback; });
        mHandlers.push_back({Subscription{++mLastId}, std::move(callback)});
        return mHandlers.back().id;
    }

    // `Add(this, &Panel::OnClickClose)`, `Add(this, [this] { ... })` or `Add(kUnowned, [] { ... })`.
    template <class Owner, class Function>
    Subscription Add(Owner owner, Function function)
    {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    void Remove(Subscription id)
    {
        RemoveWhere([id](const Handler& handler) { return handler.id == id; });
    }
    void Remove(const Entity* owner)
    {
        RemoveWhere([owner](const Handler& handler) { return handler.callback.BelongsTo(owner); });
    }
    void Clear()
    {
        RemoveWhere([](const Handler&) { return true; });
    }

    bool IsEmpty() const
    {
        for (const Handler& handler : mHandlers)
            if (handler.callback)
                return false;
        return true;
    }

    void operator()(Args... args)
    {
        ++mDepth;
        for (std::size_t i = 0, count = mHandlers.size(); i < count; ++i)
            mHandlers[i].callback(args...);
        --mDepth;
    }

private:
    struct Handler
    {
        Subscription id;
        Callback<Args...> callback;
    };

    template <class Predicate>
    void RemoveWhere(Predicate matches)
    {
        for (Handler& handler : mHandlers)
            if (matches(handler))
                handler.callback = {};
    }

    std::vector<Handler> mHandlers;
    std::uint32_t mLastId = 0;
    int mDepth = 0;
};

} // namespace engine
