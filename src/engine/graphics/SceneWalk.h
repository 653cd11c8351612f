// Visits the active objects in tree order, each with what it inherits for drawing. Drawing and taps share this walk,
// so that a tap always goes to what is seen.
#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/DrawParts.h"
#include "engine/graphics/Mask.h"
#include "engine/scene/Scenes.h"

#include <cmath>

namespace engine
{

// How the world reaches a target.
struct View
{
    Affine worldToTarget;
    float pixelsPerCanvasUnit = 1;
    int cullingMask = ~0;
    bool isCanvas = false;

    bool Shows(const GameObject& object) const { return ((cullingMask >> (object.Layer() & 31)) & 1) != 0; }
};

struct DrawState
{
    Affine toWorld;
    const View* view = nullptr;
    // The masks' edges, in target pixels.
    std::span<const HalfPlane> clip;
    float alpha = 1;
    int order = 0;
};

class SceneWalk
{
public:
    // `visit(object, parts, state)` returns whether to go on below the object. With a camera, only what that camera
    // sees is shown.
    template <class Visitor>
    void Run(Vec2 targetSize, const Camera* onlyCamera, const Visitor& visit)
    {
        mTargetSize = targetSize;
        mOnlyCamera = onlyCamera;
        const View view = WorldView();
        for (GameObject* root : RootObjects())
            Visit(*root, {.toWorld = {}, .view = &view, .clip = {}}, 0, visit);
    }

private:
    template <class Visitor>
    void Visit(GameObject& object, const DrawState& parent, std::size_t maskDepth, const Visitor& visit)
    {
        if (!object.IsActiveSelf())
            return;
        DrawParts parts;
        for (const auto& component : object.Components())
            if (component->IsRunning())
                component->OfferForDrawing(parts);

        DrawState state = parent;
        state.toWorld = parent.toWorld * object.LocalToParent();
        if (parts.group)
            state.alpha *= parts.group->Alpha();
        std::optional<View> canvasView;
        if (parts.canvas)
            EnterCanvas(*parts.canvas, state, canvasView);

        if (!visit(object, parts, state))
            return;
        if (parts.mask)
            EnterMask(*parts.mask, state, maskDepth++);
        for (GameObject* child : object.Children())
            Visit(*child, state, maskDepth, visit);
    }

    View WorldView() const;
    void EnterCanvas(const Canvas& canvas, DrawState& state, std::optional<View>& view) const;
    void EnterMask(const Mask& mask, DrawState& state, std::size_t depth);

    Vec2 mTargetSize{0};
    const Camera* mOnlyCamera = nullptr;
    // For each depth of masks, the edges of all the masks down to it.
    std::vector<std::vector<HalfPlane>> mEdges;
};

} // namespace engine
