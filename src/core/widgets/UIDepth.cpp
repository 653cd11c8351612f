/*
 * Applies one sorting order either through a canvas on the object or to the renderers in its tree,
 * as isUI decides.
 */
#include "core/widgets/UIDepth.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/GraphicRaycaster.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"

namespace larkspur
{

void UIDepth::Describe(Fields& fields)
{
    fields("order", order);
    fields("isUI", isUI);
}

void UIDepth::Refresh()
{
    if (isUI)
        SetUIOrder(Object(), order);
    else
        SetRenderOrder(Object(), order);
}

void UIDepth::SetUIOrder(GameObject& object, int order)
{
    Canvas& canvas = object.GetOrAdd<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    object.GetOrAdd<GraphicRaycaster>();
}

void UIDepth::SetRenderOrder(GameObject& object, int order)
{
    // Inactive renderers are skipped and keep their old order, so one that is switched on later
    // needs another Refresh.
    for (Renderer* renderer : object.FindAllInTree<Renderer>(Search::ActiveOnly))
        renderer->SetSortingOrder(order);
}

} // namespace larkspur
