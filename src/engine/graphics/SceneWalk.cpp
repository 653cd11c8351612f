/*
 * Works out what changes on the way down the tree: the view and order at a canvas, the clip edges
 * at a mask. Visit passes the state on by value, so siblings do not see each other's changes.
 */
#include "engine/graphics/SceneWalk.h"

namespace engine
{

View SceneWalk::WorldView() const
{
    const Camera* camera = mOnlyCamera ? mOnlyCamera : Camera::Main();
    // An empty mask shows no object, but the walk still goes on to the canvases below.
    if (!camera)
        return {.worldToTarget = {}, .cullingMask = 0};
    return {.worldToTarget = camera->WorldToTarget(mTargetSize), .cullingMask = camera->CullingMask()};
}

void SceneWalk::EnterCanvas(const Canvas& canvas, DrawState& state, std::optional<View>& view) const
{
    const bool isRoot = !state.view->isCanvas;
    if (isRoot || canvas.OverridesSorting())
    {
        // A nested canvas with its own sorting also escapes the masks around it.
        state.order = canvas.SortingOrder();
        state.clip = {};
    }
    if (!isRoot)
        return;

    const Camera* camera = canvas.WorldCamera();
    const int layers = camera ? camera->CullingMask() : ~0;
    const Affine worldToTarget = canvas.WorldToTarget(mTargetSize);
    // The determinant is a scale of areas, so its root is one of lengths: 2 by 2 gives 4, then 2.
    view = View{.worldToTarget = worldToTarget,
                .pixelsPerCanvasUnit = std::sqrt(std::abs((worldToTarget * state.toWorld).Determinant())),
                .cullingMask = !mOnlyCamera || camera == mOnlyCamera ? layers : 0,
                .isCanvas = true};
    state.view = &*view;
}

void SceneWalk::EnterMask(const Mask& mask, DrawState& state, std::size_t depth)
{
    // Growing the outer vector moves the inner ones without moving their elements, so the parents'
    // clip spans stay good.
    if (mEdges.size() <= depth)
        mEdges.resize(depth + 1);
    std::vector<HalfPlane>& edges = mEdges[depth];
    edges.assign(state.clip.begin(), state.clip.end());
    mask.AppendEdges(state.view->worldToTarget * state.toWorld, edges);
    state.clip = edges;
}

} // namespace engine
