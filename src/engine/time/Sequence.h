// Work that is spread over frames, written as a coroutine:
//
//     Sequence Panel::Close()
//     {
//         co_await Seconds(0.5f);
//         Sequence payOut = PayOut();
//         co_await payOut;
//     }
//
// A sequence is a member function that takes its arguments by value, and holds handles rather than references
// across a wait. Component::StartSequence runs it.
#pragma once

#include "engine/base/Handle.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine
{

class SequenceRun;

// A sequence that has been started. Another sequence can wait for it.
class RunningSequence
{
public:
    RunningSequence() = default;
    explicit RunningSequence(EntityId run) : mRun(run) {}

    bool IsRunning() const { return Entity::Resolve(mRun) != nullptr; }
    void Stop() const;

private:
    EntityId mRun;
};

// What a sequence waits for. Every wait lasts at least until the next frame.
struct Wait
{
    double seconds = 0;
    bool unscaled = false;
    RunningSequence sequence;
};

inline Wait NextFrame()
{
    return {};
}

inline Wait Seconds(double seconds)
{
    return {seconds};
}

inline Wait UnscaledSeconds(double seconds)
{
    return {seconds, true};
}

class [[nodiscard]] Sequence
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        struct Pause
        {
            Wait wait;
            bool skip = false;

            bool await_ready() const { return skip; }
            void await_suspend(Frame frame) const;
            void await_resume() const {}
        };

        struct Call
        {
            Frame callee;

            bool await_ready() const { return !callee || callee.done(); }
            Frame await_suspend(Frame frame) const;
            void await_resume() const;
        };

        struct Return
        {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
            void await_resume() const noexcept {}
        };

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        Pause await_transform(Wait wait) const { return {wait}; }
        Pause await_transform(RunningSequence other) const { return {{0, false, other}, !other.IsRunning()}; }
        // Only a named sequence can be awaited: g++ 12 miscompiles temporaries inside co_await.
        Call await_transform(Sequence& callee) const { return {callee.mFrame}; }

        SequenceRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Sequence(Sequence&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    ~Sequence()
    {
        if (mFrame)
            mFrame.destroy();
    }

private:
    friend class SequenceRun;
    explicit Sequence(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

} // namespace engine
