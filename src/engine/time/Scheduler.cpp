/*
 * Drives coroutines and delayed calls from Update. Start runs a coroutine at once up to its first
 * wait; the wait lands in SequenceRun::Suspend, which notes the waiting frame and its due time,
 * and Update resumes the run once IsDue agrees. Stopping a run or cancelling a call just marks the
 * entry, and Update erases marked ones after its loops, so either may be done from inside a
 * sequence or a call.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine
{

void RunningSequence::Stop() const
{
    if (Entity* run = Entity::Resolve(mRun))
        static_cast<SequenceRun*>(run)->Stop();
}

void Sequence::promise_type::Pause::await_suspend(Frame frame) const
{
    frame.promise().run->Suspend(frame, wait);
}

Sequence::Frame Sequence::promise_type::Call::await_suspend(Frame frame) const
{
    // The callee shares the run, so a wait inside it suspends the whole chain. Returning its
    // handle enters it directly, and its final suspend goes back to the frame stored as caller.
    callee.promise().run = frame.promise().run;
    callee.promise().caller = frame;
    return callee;
}

void Sequence::promise_type::Call::await_resume() const
{
    if (callee && callee.promise().exception)
        std::rethrow_exception(callee.promise().exception);
}

SequenceRun::SequenceRun(Component& owner, Sequence sequence)
    : mOwner(owner), mSequence(std::move(sequence)), mInnermost(mSequence.mFrame)
{
    mInnermost.promise().run = this;
}

bool SequenceRun::IsDue() const
{
    const double now = mWait.unscaled ? Time::Unscaled() : Time::Scaled();
    // The frame check makes a wait of zero seconds last until the next frame, since its due time
    // has already come.
    return IsAlive() && Time::FrameCount() > mSuspendedInFrame && now + kTimeTolerance >= mDueTime &&
           !mWait.sequence.IsRunning();
}

void SequenceRun::Resume()
{
    mInnermost.resume();
    // One resume may finish a callee and carry on in its caller, so the end is judged by the
    // outermost frame.
    if (!mSequence.mFrame.done())
        return;
    Stop();
    if (const std::exception_ptr exception = mSequence.mFrame.promise().exception)
        RunGuarded([&] { std::rethrow_exception(exception); });
}

void SequenceRun::Suspend(Sequence::Frame frame, const Wait& wait)
{
    mInnermost = frame;
    mWait = wait;
    mDueTime = (wait.unscaled ? Time::Unscaled() : Time::Scaled()) + wait.seconds;
    mSuspendedInFrame = Time::FrameCount();
}

RunningSequence Scheduler::Start(Component& owner, Sequence sequence)
{
    // The run lives on the heap, so this reference holds even if the first resume starts more
    // sequences and mRuns grows.
    SequenceRun& run = *mRuns.emplace_back(std::make_unique<SequenceRun>(owner, std::move(sequence)));
    run.Resume();
    return RunningSequence(run.Id());
}

void Scheduler::StopSequences(const Component& owner)
{
    for (const auto& run : mRuns)
        if (run->BelongsTo(owner))
            run->Stop();
}

void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float period, std::function<void()> call)
{
    mCalls.push_back({{&owner, std::move(call)}, std::string(name), Time::Scaled() + delay, period});
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const
{
    return std::ranges::any_of(mCalls, [&](const TimedCall& call) {
        return call.action && call.action.BelongsTo(&owner) && call.name == name;
    });
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name)
{
    for (TimedCall& call : mCalls)
        if (call.action.BelongsTo(&owner) && call.name == name)
            call.action = {};
}

void Scheduler::CancelCalls(const Component& owner)
{
    for (TimedCall& call : mCalls)
        if (call.action.BelongsTo(&owner))
            call.action = {};
}

void Scheduler::Update()
{
    for (std::size_t i = 0, count = mRuns.size(); i < count; ++i)
        if (mRuns[i]->IsDue())
            mRuns[i]->Resume();
    std::erase_if(mRuns, [](const auto& run) { return !run->IsAlive(); });

    MakeDueCalls();
}

void Scheduler::MakeDueCalls()
{
    for (std::size_t i = 0, count = mCalls.size(); i < count; ++i)
    {
        TimedCall& call = mCalls[i];
        if (Time::Scaled() + kTimeTolerance < call.dueTime)
            continue;

        // A copy, because the action may add calls and so move the list's storage, or cancel
        // itself. The entry is updated before the action runs: due at 2.0 with a period of 0.5 and
        // made at 2.03, it is next due at 2.5, so lateness does not add up.
        const Action action = call.action;
        if (call.period > 0)
            call.dueTime += call.period;
        else
            call.action = {};
        action();
    }
    std::erase_if(mCalls, [](const TimedCall& call) { return !call.action; });
}

void Scheduler::Clear()
{
    mRuns.clear();
    mCalls.clear();
}

} // namespace engine
