/*
 * Builds the tweens that move, scale, resize, turn and shake a transform. Channel pairs a getter
 * with a setter and widens the value to the Vec4 that Property works on, either for the whole
 * vector or for a single axis. Rotation goes through Float as a plain number, and a shake goes
 * through Value with a setter that walks along a path made in advance.
 */
#include "engine/scene/Transform.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween
{
namespace
{

// A vector property of a transform.
template <class Vector, Vector (Transform::*Get)() const, void (Transform::*Set)(Vector)>
struct Channel
{
    static Tween Whole(Transform& target, Vector to, float seconds)
    {
        // Both lambdas hold the transform by reference, so it is also passed as the tween's
        // target: a tween that has lost its target no longer calls them.
        return Property(
            &target, [&target] { return Widen((target.*Get)()); },
            [&target](Vec4 value) { (target.*Set)(Vector(value)); }, Widen(to), seconds);
    }

    static Tween Axis(Transform& target, int axis, float to, float seconds)
    {
        // The vector is read afresh at each step and just one component is replaced, so tweens on
        // x and y can run side by side without undoing each other. The number travels in value.x.
        const auto set = [&target, axis](Vec4 value) {
            Vector vector = (target.*Get)();
            vector[axis] = value.x;
            (target.*Set)(vector);
        };
        return Property(
            &target, [&target, axis] { return Vec4((target.*Get)()[axis]); }, set, Vec4(to), seconds);
    }

    static Vec4 Widen(Vec2 vector) { return {vector, 0, 0}; }
    static Vec4 Widen(Vec3 vector) { return {vector, 0}; }
};

using WorldPosition = Channel<Vec3, &Transform::Position, &Transform::SetPosition>;
using LocalPosition = Channel<Vec3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
using AnchoredPosition = Channel<Vec2, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition>;
using LocalScale = Channel<Vec3, &Transform::LocalScale, &Transform::SetLocalScale>;
using SizeDelta = Channel<Vec2, &Transform::SizeDelta, &Transform::SetSizeDelta>;

// The points that a shake passes through, from rest to rest.
std::vector<Vec2> ShakePath(float seconds, const Shake& shake)
{
    // Ten swings a second over 0.5 seconds make 5 swings and 6 points. At least two are needed,
    // since the first and last points stay at zero and a single swing would have nowhere to go.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    std::vector<Vec2> path(swings + 1, Vec2(0));
    float degrees = Random::Cosmetic::Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i)
    {
        // With 5 swings the four points between the ends get 1, 0.8, 0.6 and 0.4 of the strength.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
        const float angle = degrees * kRadiansPerDegree;
        path[i] = Vec2(std::cos(angle), std::sin(angle)) * shake.strength * fade;
        // Half a turn sends the next swing to the opposite side, and the random part bends it away
        // from a straight line.
        degrees += 180 + Random::Cosmetic::Range(-shake.randomness, shake.randomness);
    }
    return path;
}

} // namespace

Tween Move(Transform& target, Vec3 worldPosition, float seconds)
{
    return WorldPosition::Whole(target, worldPosition, seconds);
}

Tween MoveX(Transform& target, float worldX, float seconds)
{
    return WorldPosition::Axis(target, 0, worldX, seconds);
}

Tween MoveY(Transform& target, float worldY, float seconds)
{
    return WorldPosition::Axis(target, 1, worldY, seconds);
}

Tween MoveLocal(Transform& target, Vec3 position, float seconds)
{
    return LocalPosition::Whole(target, position, seconds);
}

Tween MoveLocalX(Transform& target, float x, float seconds)
{
    return LocalPosition::Axis(target, 0, x, seconds);
}

Tween MoveLocalY(Transform& target, float y, float seconds)
{
    return LocalPosition::Axis(target, 1, y, seconds);
}

Tween MoveAnchored(Transform& target, Vec2 position, float seconds)
{
    return AnchoredPosition::Whole(target, position, seconds);
}

Tween MoveAnchoredX(Transform& target, float x, float seconds)
{
    return AnchoredPosition::Axis(target, 0, x, seconds);
}

Tween MoveAnchoredY(Transform& target, float y, float seconds)
{
    return AnchoredPosition::Axis(target, 1, y, seconds);
}

Tween Scale(Transform& target, Vec3 scale, float seconds)
{
    return LocalScale::Whole(target, scale, seconds);
}

Tween Scale(Transform& target, float scale, float seconds)
{
    return Scale(target, Vec3(scale), seconds);
}

Tween ScaleX(Transform& target, float scale, float seconds)
{
    return LocalScale::Axis(target, 0, scale, seconds);
}

Tween ScaleY(Transform& target, float scale, float seconds)
{
    return LocalScale::Axis(target, 1, scale, seconds);
}

Tween Resize(Transform& target, Vec2 sizeDelta, float seconds)
{
    return SizeDelta::Whole(target, sizeDelta, seconds);
}

Tween Rotate(Transform& target, float degrees, float seconds)
{
    // The angle is an ordinary number here, with no shortest way round: from 350 to 10 it turns
    // back through 340 degrees.
    return Float(
        &target, [&target] { return target.LocalRotation(); },
        [&target](float value) { target.SetLocalRotation(value); }, degrees, seconds);
}

Tween ShakePosition(Transform& target, float seconds, const Shake& shake)
{
    // Only the change of the offset is applied, so overlapping shakes leave the target where it was.
    auto set = [&target, path = ShakePath(seconds, shake), applied = Vec2(0)](float progress) mutable {
        // The whole part of place picks the swing and the fraction is the way along it: with 6
        // points, progress 0.5 gives 2.5, halfway from point 2 to point 3. The clamp is needed
        // because another ease or incremental loops can take progress outside 0 to 1.
        const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
        // At progress 1 place is the last index, which has no point after it, so the last swing is
        // used with a fraction of 1.
        const std::size_t swing = std::min(static_cast<std::size_t>(place), path.size() - 2);
        const Vec2 offset = Lerp(path[swing], path[swing + 1], Evaluate(Ease::OutQuad, place - swing));
        target.SetLocalPosition(target.LocalPosition() + Vec3(offset - applied, 0));
        applied = offset;
    };
    // Linear keeps the swings evenly spaced in time; the default ease would crowd them towards the
    // start. Each swing is eased by itself in the setter.
    return Value(&target, 0, 1, seconds, std::move(set)).SetEase(Ease::Linear);
}

} // namespace engine::tween
