/*
 * Finds what a tap hits by running the walk that drawing uses, with a visitor that only tests.
 * Objects come in tree order, parents first, and each hit replaces the one before unless its
 * sorting order is lower. The last hit at the highest order therefore wins.
 */
#include "engine/base/RunState.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/GraphicRaycaster.h"
#include "engine/graphics/SceneWalk.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TapTarget.h"

#include <algorithm>

namespace engine
{
namespace
{

bool LetsTapsIn(const GameObject& object, const DrawParts& parts)
{
    const auto* raycaster = parts.canvas ? object.Find<GraphicRaycaster>() : nullptr;
    return (!raycaster || raycaster->IsEnabled()) && (!parts.group || parts.group->TakesTaps());
}

bool Covers(const GameObject& object, const DrawState& state, Vec2 point)
{
    // An object scaled to nothing has no inverse and covers no point. The clip edges are already
    // in target pixels, so they take the point as it is.
    const Affine toScreen = state.view->worldToTarget * state.toWorld;
    return toScreen.Determinant() != 0 && object.LocalRect().Contains(toScreen.Inverse().Apply(point)) &&
           std::ranges::all_of(state.clip, [point](const HalfPlane& edge) { return edge.Depth(point) >= 0; });
}

bool TakesTaps(const GameObject& object)
{
    // A graphic decides alone: when it is disabled, a TapTarget beside it does not count.
    if (const auto* graphic = object.Find<Graphic>())
        return graphic->IsEnabled() && graphic->TakesTaps();
    return object.Find<TapTarget>() != nullptr;
}

struct RaycastWalk : SceneWalk
{
};

} // namespace

GameObject* Raycast(Vec2 screenPoint)
{
    if (!Rect{Vec2(0), Screen::Size() + 1.0f}.Contains(screenPoint))
        return nullptr;

    GameObject* topmost = nullptr;
    int topmostOrder = 0;
    const auto visit = [&](GameObject& object, const DrawParts& parts, const DrawState& state) {
        // False skips everything below the object, whereas an object that is merely not shown
        // still lets its children be tried.
        if (!LetsTapsIn(object, parts))
            return false;
        const bool isShown = state.view->isCanvas && state.view->Shows(object);
        if (isShown && (!topmost || state.order >= topmostOrder) && Covers(object, state, screenPoint) &&
            TakesTaps(object))
        {
            topmost = &object;
            topmostOrder = state.order;
        }
        return true;
    };
    RunState<RaycastWalk>().Run(Screen::Size(), nullptr, visit);
    return topmost;
}

} // namespace engine
