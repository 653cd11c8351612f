// Values that move by themselves:
//
//     tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Panel::Close});
//
// A tween reads its start value when its delay ends and dies with its target. Of two on one property, the later wins.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine
{

class Transform;
class TweenState;

enum class LoopType
{
    Restart,
    Yoyo,
    Incremental, // each loop goes on from where the last one ended
};

constexpr auto EnumNames(LoopType)
{
    return NamesFrom(0, "Restart", "Yoyo", "Incremental");
}

inline constexpr int kLoopForever = -1;

// A weak handle: on a tween that has ended, every operation does nothing.
class Tween
{
public:
    Tween() = default;
    explicit Tween(EntityId id) : mId(id) {}

    Tween SetEase(Ease ease) const; // OutQuad unless set
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string_view id) const;
    Tween SetTarget(const Entity& target) const;
    // Runs on unscaled time.
    Tween SetUnscaled() const;
    // The end value counts from the start value.
    Tween SetRelative() const;
    // Jumps to the end value now and runs back to the present one.
    Tween From() const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const { return Entity::Resolve(mId) != nullptr; }
    // Ends it where it stands, without its completion.
    void Kill() const;
    // Ends it at its end value, with its completion.
    void Complete() const;

protected:
    friend class TweenSequence;
    TweenState* State() const;

private:
    template <class Field, class Value>
    Tween With(Field TweenState::*field, Value value) const;

    EntityId mId;
};

// Tweens and calls on one time line. It takes over the tweens that are put into it.
class TweenSequence : public Tween
{
public:
    using Tween::Tween;

    TweenSequence Append(Tween tween) const;
    // Starts together with what was appended last.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float atSeconds, Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action action) const;
};

namespace tween
{

// Any property of up to four numbers. Without a target the tween outlives the scene.
Tween Property(const Entity* target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);
Tween Float(const Entity* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(const Entity* target, float from, float to, float seconds, std::function<void(float)> set);
// A whole number, rounded; exact at both ends.
Tween Count(const Entity* target, int from, int to, float seconds, std::function<void(int)> set);
TweenSequence Timeline(const Entity* target);

Tween Move(Transform& target, Vec3 worldPosition, float seconds);
Tween MoveX(Transform& target, float worldX, float seconds);
Tween MoveY(Transform& target, float worldY, float seconds);
Tween MoveLocal(Transform& target, Vec3 position, float seconds);
Tween MoveLocalX(Transform& target, float x, float seconds);
Tween MoveLocalY(Transform& target, float y, float seconds);
Tween MoveAnchored(Transform& target, Vec2 position, float seconds);
Tween MoveAnchoredX(Transform& target, float x, float seconds);
Tween MoveAnchoredY(Transform& target, float y, float seconds);
Tween Scale(Transform& target, Vec3 scale, float seconds);
Tween Scale(Transform& target, float scale, float seconds);
Tween ScaleX(Transform& target, float scale, float seconds);
Tween ScaleY(Transform& target, float scale, float seconds);
Tween Resize(Transform& target, Vec2 sizeDelta, float seconds);
// To a local angle in degrees, through every turn that lies between.
Tween Rotate(Transform& target, float degrees, float seconds);

struct Shake
{
    float strength = 10;   // the first swing, in local units
    int vibrato = 10;      // swings a second
    float randomness = 90; // degrees by which a swing may stray from straight back
    bool fadeOut = true;
};

// Ends where it began.
Tween ShakePosition(Transform& target, float seconds, const Shake& shake = {});

void KillTarget(const Entity& target);
void KillId(std::string_view id);
bool IsTweening(const Entity& target);

} // namespace tween

} // namespace engine
