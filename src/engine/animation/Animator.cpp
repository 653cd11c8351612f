/*
 * Runs each animator through its clips. Advance enters a triggered or first clip or moves the
 * clock, then Pose writes every bound track to its object, and Finish follows when a clip without
 * a loop reaches its end. Enter links the tracks to entries in mHolds, which remember what a
 * property was before the animator took it and what was last written, so that an interrupted clip
 * can be undone. Clips are referred to by pointers into the two sets, which must therefore stay
 * alive and unchanged while a clip plays.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Xml.h"
#include "engine/scene/Roster.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine
{
namespace
{

float TrackTime(const AnimationClip& clip, const AnimationTrack& track, double clipTime)
{
    const double time = clipTime - track.delay;
    // A repeating track wraps at its own last key, and other tracks wrap at the length of a
    // looping clip. A period of 0 means no wrapping, and the curve then stays level beyond its
    // ends.
    const double period = track.repeat ? track.curve.EndTime() : clip.loop ? clip.length : 0;
    // floor, unlike a truncating remainder, also wraps times before the delay: with a period of 1
    // and a delay of 0.25, clip time 0 becomes 0.75.
    return static_cast<float>(period > 0 ? time - std::floor(time / period) * period : time);
}

Vec4 ValueAt(const AnimationTrack& track, float time, Vec4 rest)
{
    // The tolerance lets a step happen in the frame that reaches its key, even if rounding has
    // left the time a hair short.
    if (track.property->kind == AnimatedProperty::Kind::Stepped)
        return track.curve.StepAt(time + kTimeTolerance);
    // The sum starts from the rest value in every frame, so offsets do not pile up: a rest of 100
    // and a key of 5 give 105 each time.
    return track.curve.At(time) + (track.property->kind == AnimatedProperty::Kind::Added ? rest : Vec4(0));
}

} // namespace

// A template's own clip stands in for a shared one of the same name.
template <class Test>
const AnimationClip* Animator::FindClipWhere(const Test& test) const
{
    for (const AnimationSet* set : {mOwnClips.get(), mSharedClips.get()})
        if (set)
            for (const AnimationClip& clip : set->clips)
                if (test(clip))
                    return &clip;
    return nullptr;
}

const AnimationClip* Animator::FindClip(std::string_view name) const
{
    return FindClipWhere([name](const AnimationClip& clip) { return clip.name == name; });
}

GameObject* Animator::FindTarget(const AnimationTrack& track) const
{
    if (track.target.empty())
        return &Object();
    return Contains(track.target, "/") ? Object().FindChild(track.target) : Object().FindDescendant(track.target);
}

void Animator::SetTrigger(std::string_view trigger)
{
    const AnimationClip* clip = FindClipWhere([trigger](const AnimationClip& candidate) {
        return candidate.name == trigger || std::ranges::count(candidate.triggers, trigger) > 0;
    });
    if (!clip)
        return LogWarning("The animator of {} has no trigger \"{}\"", Object().Path(), trigger);
    // Only noted here and entered by Advance, so a later call simply replaces it. The frame number
    // lets OnEnable tell a trigger that was just set from a stale one.
    mTriggered = clip;
    mTriggerFrame = Time::FrameCount();
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    const AnimationClip* clip = FindClip(state);
    if (!clip)
        return LogWarning("The animator of {} has no state \"{}\"", Object().Path(), state);
    // Otherwise the next Advance would leave this state for the waiting trigger.
    mTriggered = nullptr;
    // A fraction of 0.5 in a clip of 2 seconds starts at 1 second. The pose follows at once
    // instead of waiting for Advance.
    Enter(*clip, clip->length * normalizedTime);
    Pose();
}

std::string_view Animator::StateName() const
{
    return mState ? std::string_view(mState->name) : std::string_view();
}

float Animator::ClipLength(std::string_view clip) const
{
    const AnimationClip* found = FindClip(clip);
    return found ? found->length : 0;
}

void Animator::Describe(Fields& fields)
{
    fields("source", mSharedClips);
    fields("unscaled", mUnscaled);
    fields.Keep(mOwnClips);
}

void Animator::ReadElements(const XmlNode& element)
{
    if (!element.children.empty())
        mOwnClips = AnimationSet::Read(element);
}

void Animator::OnLoaded()
{
    // Serves as a loop over both sets: the test returns false for every clip, so the search never
    // stops early.
    FindClipWhere([this](const AnimationClip& clip) {
        // FindClip gives the first clip of a name, so one that stands behind it is not checked and
        // may name objects that are not there.
        if (FindClip(clip.name) != &clip)
            return false;
        for (const AnimationTrack& track : clip.tracks)
            if (!track.optional && !FindTarget(track))
                throw AssetError(
                    fmt::format("{}: {} has no object \"{}\"", track.origin, Object().Name(), track.target));
        if (!clip.next.empty() && !FindClip(clip.next))
            throw AssetError(fmt::format("{}: there is no next clip \"{}\"", clip.origin, clip.next));
        return false;
    });
}

void Animator::UpdateAll()
{
    Roster<Animator>::ForEach([](Animator& animator) { animator.Advance(); });
}

void Animator::OnEnable()
{
    Roster<Animator>::Add(*this);
    // An object may be given its trigger and then activated in the same frame; that trigger has to
    // survive.
    if (mTriggerFrame != Time::FrameCount())
        mTriggered = nullptr;
}

void Animator::OnDisable()
{
    // Makes the next Advance start over, and ends a Pose that is under way. mHolds is kept, so
    // that Enter can still give the old values back.
    mState = nullptr;
    mTriggered = nullptr;
}

void Animator::Advance()
{
    if (mTriggered)
    {
        // Cleared before Enter, so that one trigger starts the clip once. The clip is posed at
        // time 0 in this frame and its clock moves from the next.
        Enter(*std::exchange(mTriggered, nullptr), 0);
    }
    else if (!mState)
    {
        const AnimationSet* set = mSharedClips ? mSharedClips.get() : mOwnClips.get();
        if (!set || set->clips.empty())
            return;
        Enter(*FindClip(set->clips.front().name), 0);
    }
    else if (mFinished)
    {
        // A finished clip writes nothing more, which leaves its properties free for other code
        // until a trigger or Play.
        return;
    }
    else
    {
        mTime += mUnscaled ? Time::UnscaledDelta() : Time::Delta();
    }

    const bool atEnd = !mState->loop && mTime >= mState->length - kTimeTolerance;
    // Lands exactly on the end: a clip of 1 second whose clock has reached 1.03 is posed at 1.
    if (atEnd)
        mTime = mState->length;
    Pose();
    // A setter in Pose may have disabled this animator, and then there is no state left to finish.
    if (atEnd && mState)
        Finish();
}

void Animator::Enter(const AnimationClip& clip, double time)
{
    // What other code has set since is no longer the animator's to give back.
    std::erase_if(mHolds,
                  [](const Hold& hold) { return !hold.object || hold.property->get(*hold.object) != hold.written; });
    // Bindings are indices into mHolds, which no longer fit once entries are removed. Bind makes
    // new ones.
    mBindings.clear();
    // Only a clip that has run to its end leaves its pose to the next.
    if (!mState || !mFinished)
        GiveBack(clip);

    mState = &clip;
    mTime = time;
    mFinished = false;
    // Comes after GiveBack, so that the rest values read for new holds are the restored ones.
    Bind(clip);
}

void Animator::GiveBack(const AnimationClip& next)
{
    // The list is moved out first, since the loop refills mHolds.
    for (const Hold& hold : std::exchange(mHolds, {}))
    {
        const bool keyedAgain = std::ranges::any_of(next.tracks, [&](const AnimationTrack& track) {
            return track.property->get == hold.property->get && FindTarget(track) == hold.object.Get();
        });
        // A property that the next clip keys too is not reset in between, and it keeps its first
        // rest value: if x was 10 before the animator moved it to 50, its rest stays 10.
        if (keyedAgain)
            mHolds.push_back(hold);
        else if (hold.object)
            hold.property->set(*hold.object, hold.rest);
    }
}

void Animator::Bind(const AnimationClip& clip)
{
    for (const AnimationTrack& track : clip.tracks)
    {
        GameObject* target = FindTarget(track);
        if (!target)
            continue;
        // Tracks that key the same property of an object share one hold, so the rest value is read
        // only before the first of them writes.
        auto hold = std::ranges::find_if(mHolds, [&](const Hold& candidate) {
            return candidate.object.Get() == target && candidate.property->get == track.property->get;
        });
        if (hold == mHolds.end())
        {
            const Vec4 rest = track.property->get(*target);
            // The written value starts out equal to the rest value, so a hold that has not been
            // posed yet still passes the comparison in Enter.
            hold = mHolds.insert(hold, {target, track.property, rest, rest});
        }
        // An index, because later insertions may move the elements of mHolds.
        mBindings.push_back({&track, static_cast<std::size_t>(hold - mHolds.begin())});
    }
}

void Animator::Pose()
{
    // Activating or deactivating an object runs other code, which may stop this animator.
    const AnimationClip* clip = mState;
    for (std::size_t i = 0; i < mBindings.size() && mState == clip; ++i)
    {
        const AnimationTrack& track = *mBindings[i].track;
        const std::size_t index = mBindings[i].hold;
        // A copy, since the setter below may run code that calls Play and so rebuilds mHolds.
        const Hold hold = mHolds[index];
        if (!hold.object)
            continue;

        const float time = TrackTime(*clip, track, mTime);
        track.property->set(*hold.object, ValueAt(track, time, hold.rest));
        if (mState == clip && hold.object) // read back, since a setter may clamp
            mHolds[index].written = track.property->get(*hold.object);
    }
}

void Animator::Finish()
{
    // Must be set before Enter, which reads it to decide that the next clip takes over this pose
    // instead of undoing it.
    mFinished = true;
    if (mState->destroy)
        Object().Destroy();
    else if (const AnimationClip* next = FindClip(mState->next))
        Enter(*next, 0);
}

} // namespace engine
