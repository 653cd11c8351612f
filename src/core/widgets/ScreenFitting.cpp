/*
 * Fits objects to the screen as they are created: one by insetting a rectangle, the other by
 * scaling a canvas and sizing its orthographic camera to match.
 */
#include "core/widgets/ScreenFitting.h"

#include "core/KavoUtils.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Fields.h"

#include <cmath>

namespace larkspur
{

void ScreenAdapter::OnCreate()
{
    const Vec2 size = Object().Size();
    // The insets are fractions of the object's size: a left one of 0.05 on a width of 800 moves
    // that edge by 40. Right and top are negated to point inwards.
    Object().SetOffsets(size * Vec2(KavoUtils::safeAreaLeft(), KavoUtils::safeAreaBottom()),
                        -size * Vec2(KavoUtils::safeAreaRight(), KavoUtils::safeAreaTop()));
}

void CanvasScalerAdjust::Describe(Fields& fields)
{
    fields("Scale", Scale);
    fields("MinWidth", MinWidth);
    fields("MinHeight", MinHeight);
}

void CanvasScalerAdjust::ResetCamera()
{
    Camera* camera = Object().Get<Canvas>().WorldCamera();
    if (!camera)
    {
        LogError("The canvas \"{}\" has no camera to fit", Object().Path());
        return;
    }
    const auto viewInCanvasUnits = [&] {
        return Vec2(camera->ViewportToWorld(Vec2(1)) - camera->ViewportToWorld(Vec2(0))) / Scale;
    };

    Object().SetLocalScale(Scale);
    const Vec2 unitsPerSize = viewInCanvasUnits() / camera->OrthographicSize();
    // The view grows in proportion to the orthographic size, and the larger demand meets both
    // minimums. At 100 by 200 units per size, 768 x 1280 asks for 7.68 and 6.4; 7.68 gives a view
    // of 768 x 1536.
    camera->SetOrthographicSize(std::max(MinWidth / unitsPerSize.x, MinHeight / unitsPerSize.y));
    const Vec2 view = viewInCanvasUnits();
    Object().SetSize({std::round(view.x), std::round(view.y)});
}

} // namespace larkspur
