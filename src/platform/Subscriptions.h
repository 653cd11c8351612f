// The event handlers that one pending request has added, so that they can be removed together.
#pragma once

#include "engine/base/Event.h"

namespace larkspur
{

// The events must outlive this.
class Subscriptions
{
public:
    template <class Event, class Owner, class Handler>
    void Add(Event& event, Owner* owner, Handler handler)
    {
        mRemovals.push_back([&event, id = event.Add(owner, std::move(handler))] { event.Remove(id); });
    }

    bool IsEmpty() const { return mRemovals.empty(); }

    void RemoveAll()
    {
        for (const auto& remove : mRemovals)
            remove();
        mRemovals.clear();
    }

private:
    std::vector<std::function<void()>> mRemovals;
};

} // namespace larkspur
