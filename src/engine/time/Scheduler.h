// Resumes sequences and makes timed calls. Game code reaches it through Component.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine
{

// A started sequence, together with the sequences that it has called.
class SequenceRun : public Entity
{
public:
    SequenceRun(Component& owner, Sequence sequence);

    bool BelongsTo(const Component& owner) const { return mOwner.Id() == owner.Id(); }
    bool IsDue() const;
    void Resume();
    void Suspend(Sequence::Frame frame, const Wait& wait);
    // Its frames are released later, since the sequence may be the one that is asking.
    void Stop() { Expire(); }

private:
    Handle<Component> mOwner;
    Sequence mSequence;
    Sequence::Frame mInnermost;
    Wait mWait;
    double mDueTime = 0;
    std::int64_t mSuspendedInFrame = 0;
};

class Scheduler
{
public:
    RunningSequence Start(Component& owner, Sequence sequence);
    void StopSequences(const Component& owner);

    // A period of zero or less makes a single call.
    void AddCall(Component& owner, std::string_view name, float delay, float period, std::function<void()> call);
    bool HasCall(const Component& owner, std::string_view name) const;
    void CancelCalls(const Component& owner, std::string_view name);
    void CancelCalls(const Component& owner);

    void Update();
    void Clear();

private:
    struct TimedCall
    {
        Action action;
        std::string name;
        double dueTime;
        float period;
    };

    void MakeDueCalls();

    std::vector<std::unique_ptr<SequenceRun>> mRuns;
    std::vector<TimedCall> mCalls;
};

} // namespace engine
