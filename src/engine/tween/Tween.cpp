/*
 * Creates tweens and changes them through weak handles. NewTween puts a state into the list of
 * running tweens, the factories fill in its getter, setter and end value, and the chained setters
 * look the state up by id each time. A time line is a state without a setter; Insert moves other
 * tweens out of the running list into its parts, and from then on the time line alone plays them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{
namespace
{

TweenState& NewTween(const Entity* target, float seconds)
{
    // The list owns the state through a pointer, so the reference stays valid when the list grows.
    TweenState& state = *RunningTweens().emplace_back(std::make_unique<TweenState>());
    state.target = target ? target->Id() : EntityId{};
    state.duration = std::max(seconds, 0.0f);
    return state;
}

template <class Predicate>
void KillWhere(Predicate matches)
{
    // Entries can be null after Insert has moved a tween away. Tweens inside a time line are not
    // in this list, so they are not matched by themselves; they end when their time line is
    // killed.
    for (const auto& state : RunningTweens())
        if (state && matches(*state))
            state->Kill();
}

} // namespace

TweenState* Tween::State() const
{
    return static_cast<TweenState*>(Entity::Resolve(mId));
}

template <class Field, class Value>
Tween Tween::With(Field TweenState::*field, Value value) const
{
    if (TweenState* state = State())
        state->*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return With(&TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const
{
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    // Any negative count loops forever, and zero counts as one.
    return With(&TweenState::loops, count < 0 ? kLoopForever : std::max(count, 1)).With(&TweenState::loopType, type);
}

Tween Tween::SetId(std::string_view id) const
{
    return With(&TweenState::id, id);
}

Tween Tween::SetTarget(const Entity& target) const
{
    return With(&TweenState::target, target.Id());
}

Tween Tween::SetUnscaled() const
{
    return With(&TweenState::unscaled, true);
}

Tween Tween::SetRelative() const
{
    return With(&TweenState::relative, true);
}

Tween Tween::From() const
{
    TweenState* state = State();
    if (!state || !state->get || state->HasLostTarget())
        return *this;
    // With a present value of 3, an end value of 10 makes the tween run from 10 to 3, while a
    // relative 2 makes it run from 5 to 3. SetRelative therefore has to come before From.
    const Vec4 present = state->get();
    state->from = state->relative ? present + state->to : state->to;
    state->to = present;
    // Keeps Begin from reading the start value again, which by then would be the one set here.
    state->hasStartValue = true;
    state->set(state->from);
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    return With(&TweenState::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const
{
    return With(&TweenState::onUpdate, std::move(action));
}

Tween Tween::OnComplete(Action action) const
{
    return With(&TweenState::onComplete, std::move(action));
}

void Tween::Kill() const
{
    if (TweenState* state = State())
        state->Kill();
}

void Tween::Complete() const
{
    TweenState* state = State();
    if (!state || state->HasLostTarget())
        return;
    // An endless tween has no end to jump to, so it is cut to one loop first. Advance then shows
    // the end value and makes the completion call.
    state->loops = std::max(state->loops, 1);
    state->elapsed = state->TotalSeconds();
    state->Advance(0);
}

TweenSequence TweenSequence::Append(Tween tween) const
{
    if (TweenState* state = State())
        state->lastAppendedAt = state->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) const
{
    return State() ? Insert(static_cast<float>(State()->lastAppendedAt), tween) : *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween tween) const
{
    TweenState* state = State();
    auto& running = RunningTweens();
    // A tween to be inserted is usually among the newest, hence the search from the back. One that
    // has ended or already belongs to a time line is not found, and the call then changes nothing.
    const auto part = std::find_if(running.rbegin(), running.rend(),
                                   [&](const auto& other) { return other && other.get() == tween.State(); });
    if (!state || part == running.rend() || part->get() == state)
        return *this;

    // The part's length is taken now, so its delay and loops must be set before it is inserted. An
    // endless part counts as one loop.
    state->duration = std::max(state->duration, static_cast<float>(atSeconds + (*part)->TotalSeconds()));
    // Parts stay sorted by start time, and those with equal starts keep the order in which they
    // were inserted.
    const auto place = std::ranges::upper_bound(state->parts, double{atSeconds}, {}, &TweenState::Part::at);
    state->parts.insert(place, {atSeconds, std::move(*part)});
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const
{
    // Without a setter this tween shows nothing; its length alone pushes back whatever is appended
    // next.
    return Append(Tween(NewTween(nullptr, seconds).Id()));
}

TweenSequence TweenSequence::AppendCallback(Action action) const
{
    return Append(Tween(NewTween(nullptr, 0).Id()).OnComplete(std::move(action)));
}

namespace tween
{

Tween Property(const Entity* target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds)
{
    TweenState& state = NewTween(target, seconds);
    state.get = std::move(get);
    state.set = std::move(set);
    state.to = to;
    return Tween(state.Id());
}

Tween Float(const Entity* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds)
{
    return Property(
        target, [get = std::move(get)] { return Vec4(get()); }, [set = std::move(set)](Vec4 value) { set(value.x); },
        Vec4(to), seconds);
}

Tween Value(const Entity* target, float from, float to, float seconds, std::function<void(float)> set)
{
    return Float(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Count(const Entity* target, int from, int to, float seconds, std::function<void(int)> set)
{
    // Tweens progress rather than the number itself, because a float cannot hold every large int
    // while a double can. The cast also keeps the difference from overflowing. From 0 to 5,
    // progress 0.5 gives 2.5, which rounds to 3.
    return Value(target, 0, 1, seconds, [from, to, set = std::move(set)](float progress) {
        set(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * progress)));
    });
}

TweenSequence Timeline(const Entity* target)
{
    return TweenSequence(NewTween(target, 0).Id());
}

void KillTarget(const Entity& target)
{
    KillWhere([&](const TweenState& state) { return state.target == target.Id(); });
}

void KillId(std::string_view id)
{
    KillWhere([&](const TweenState& state) { return !id.empty() && state.id == id; });
}

bool IsTweening(const Entity& target)
{
    // A killed tween stays listed until the next UpdateTweens, so being alive is checked too.
    return std::ranges::any_of(
        RunningTweens(), [&](const auto& state) { return state && state->IsAlive() && state->target == target.Id(); });
}

} // namespace tween

} // namespace engine
