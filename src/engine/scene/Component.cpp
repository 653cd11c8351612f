/*
 * Passes a component's requests on to the World, which handles enabling and destruction, and to
 * the Scheduler, which handles sequences and timed calls. The component hands itself over as the
 * owner, so names of calls are looked up per component.
 */
#include "engine/scene/Component.h"

#include "engine/base/RunState.h"
#include "engine/base/Xml.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine
{

void Component::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Before creation only the flag is stored.
    if (mCreated)
        RunState<World>().RefreshRunning(*this);
}

void Component::Destroy()
{
    RunState<World>().Doom(*this);
}

void Component::DestroyImmediately()
{
    RunState<World>().Destroy(*this);
}

RunningSequence Component::StartSequence(Sequence sequence)
{
    // A dying component is refused even while its object is active; the caller then gets an empty
    // RunningSequence and a warning is logged.
    if (!mObject->IsActive() || mDying)
    {
        LogWarning("A sequence cannot start on the inactive object \"{}\"", mObject->Path());
        return {};
    }
    mHasSequences = true;
    return RunState<Scheduler>().Start(*this, std::move(sequence));
}

void Component::StopAllSequences()
{
    // The Scheduler is asked only if a sequence was started since the last stop, and the flag is
    // cleared before it is.
    if (std::exchange(mHasSequences, false))
        RunState<Scheduler>().StopSequences(*this);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call)
{
    // The 0 stands where CallRepeating passes its period.
    RunState<Scheduler>().AddCall(*this, name, seconds, 0, std::move(call));
}

void Component::CallRepeating(std::string_view name, float firstSeconds, float periodSeconds,
                              std::function<void()> call)
{
    RunState<Scheduler>().AddCall(*this, name, firstSeconds, periodSeconds, std::move(call));
}

bool Component::IsCallPending(std::string_view name) const
{
    return RunState<Scheduler>().HasCall(*this, name);
}

void Component::CancelCalls(std::string_view name)
{
    RunState<Scheduler>().CancelCalls(*this, name);
}

void Component::CancelAllCalls()
{
    RunState<Scheduler>().CancelCalls(*this);
}

void Component::ReadElements(const XmlNode& element)
{
    // The failure is raised on the first child and names the parent; an element without children
    // passes.
    if (!element.children.empty())
        element.children.front().Fail(fmt::format("<{}> holds no elements", element.name));
}

} // namespace engine
