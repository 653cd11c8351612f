/*
 * Plays the tweens. UpdateTweens advances the listed ones, Advance adds up the time and Seek turns
 * it into a loop and a position, which Show hands to the setter or, for a time line, to ShowParts.
 * That calls Seek on the parts with times derived from the time line's own position, so parts keep
 * no time of their own. Seek merely reports that the end was reached; its callers make the
 * completion call.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/RunState.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine
{

bool TweenState::Seek(double time, bool forwards)
{
    time -= delay;
    if (time + kTimeTolerance < 0)
        return false;
    if (!mStarted)
        Begin();

    time = std::max(time, 0.0);
    // With a duration of 0.5 and 3 loops, time 1.2 is loop 2 at position 0.2. At 1.5 the tween
    // stays at the end of loop 2 instead of entering a fourth loop.
    const bool ended = loops != kLoopForever && time + kTimeTolerance >= double{duration} * loops;
    const int loop = ended ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
    if (loop != mLoop)
        ChangeLoop(loop);
    const double position = ended ? duration : time - double{duration} * loop;
    Show(RunsBackwards() ? duration - position : position);

    // The setter or onStart may have killed the tween, which then makes no more calls.
    if (IsAlive())
        onUpdate();
    return ended && forwards && IsAlive();
}

void TweenState::Advance(float seconds)
{
    elapsed += seconds;
    if (!Seek(elapsed))
        return;
    // Killed first, so that the tween already counts as ended while its completion call runs.
    Kill();
    onComplete();
}

void TweenState::Kill()
{
    Expire();
    for (Part& part : parts)
        part.tween->Kill();
}

double TweenState::TotalSeconds() const
{
    return delay + double{duration} * std::max(loops, 1);
}

void TweenState::Begin()
{
    mStarted = true;
    onStart();
    if (!get || hasStartValue || HasLostTarget())
        return;
    from = get();
    // Done once, at the start: from 3 with a relative 2 ends at 5.
    if (relative)
        to += from;
}

void TweenState::ChangeLoop(int loop)
{
    // A time line plays out the loop that it leaves, so that none of its calls is lost.
    if (!set && loop > mLoop)
        ShowParts(RunsBackwards() ? 0 : duration);
    // The next loop plays from the start again, so the position is put back before it. A yoyo
    // keeps its position, since it turns round where it is.
    if (loopType != LoopType::Yoyo)
        mPosition = kBeforeStart;
    mLoop = loop;
}

void TweenState::Show(double position)
{
    if (!IsAlive() || HasLostTarget())
        return;
    if (!set)
        return ShowParts(position);

    float progress = Evaluate(ease, duration > 0 ? static_cast<float>(position / duration) : 1);
    // In loop 2 a linear tween from 0 to 10 has progress 2.5 at half way and shows 25. At exactly
    // 1 the end value is used as it is, free of rounding.
    if (loopType == LoopType::Incremental)
        progress += static_cast<float>(mLoop);
    set(progress == 1 ? to : Lerp(from, to, progress));
}

void TweenState::ShowParts(double position)
{
    const double previous = std::exchange(mPosition, position);
    const bool forwards = position >= previous;
    // Both bounds shift by the same tolerance, so successive steps join without gap or overlap: a
    // call at 0.5 is made in the step from 0.4 to 0.6 and skipped in the one from 0.6 to 0.8.
    const double low = std::min(previous, position) + kTimeTolerance;
    const double high = std::max(previous, position) + kTimeTolerance;

    for (std::size_t i = 0, count = parts.size(); i < count && !HasLostTarget(); ++i)
    {
        // Going backwards the parts are visited from last to first, so the earlier of two on one
        // property has the final word.
        const Part& part = parts[forwards ? i : count - 1 - i];
        TweenState& tween = *part.tween;
        if (!tween.IsAlive() || tween.HasLostTarget() || part.at > high || part.at + tween.TotalSeconds() <= low)
            continue;
        // Going backwards the time stops at the part's delay, because Seek shows nothing before
        // that and the part would not return to its start value.
        if (tween.Seek(std::max(position - part.at, forwards ? 0.0 : tween.delay), forwards))
            tween.onComplete();
    }
}

std::vector<std::unique_ptr<TweenState>>& RunningTweens()
{
    return RunState<std::vector<std::unique_ptr<TweenState>>>();
}

void UpdateTweens()
{
    auto& tweens = RunningTweens();
    const float delta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();

    // A tween that a callback creates begins with the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
    {
        TweenState* tween = tweens[i].get();
        if (!tween || !tween->IsAlive())
            continue;
        // An exception from a callback ends this tween and leaves the others running.
        if (tween->HasLostTarget() || !RunGuarded([&] { tween->Advance(tween->unscaled ? unscaledDelta : delta); }))
            tween->Kill();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

} // namespace engine
