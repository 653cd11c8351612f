// The running components of one kind, for the engine's phases that follow the per-frame steps.
#pragma once

#include "engine/base/RunState.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine
{

template <class T>
class Roster
{
public:
    // Call it from OnEnable. A component drops out by itself once it no longer runs.
    static void Add(T& component)
    {
        std::vector<Handle<T>>& members = RunState<Roster>().mMembers;
        if (std::find(members.begin(), members.end(), Handle<T>(component)) == members.end())
            members.push_back(component);
    }

    // In the order of joining, and including those that join on the way.
    template <class Visitor>
    static void ForEach(const Visitor& visit)
    {
        std::vector<Handle<T>>& members = RunState<Roster>().mMembers;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (IsRunning(members[i]))
                RunGuarded([&] { visit(*members[i]); });
        std::erase_if(members, [](Handle<T> member) { return !IsRunning(member); });
    }

private:
    static bool IsRunning(Handle<T> member) { return member && member->IsRunning(); }

    std::vector<Handle<T>> mMembers;
};

} // namespace engine
