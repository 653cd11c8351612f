/*
 * Finds the canvas that governs an object and maps between that object's space and the screen. The
 * outermost canvas decides the transform, through its camera if it has one and by fitting to the
 * target otherwise. Objects outside every canvas go through the main camera.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/DrawParts.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"

#include <glm/common.hpp>

namespace engine
{

Canvas* Canvas::RootOf(const GameObject& object)
{
    // Asks the parents before the object itself, so the outermost canvas wins over nested ones.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Find<Canvas>();
}

Camera* Canvas::WorldCamera() const
{
    const Canvas* root = RootOf(Object());
    return (root ? root : this)->mCamera.Get();
}

Affine Canvas::WorldToTarget(Vec2 targetSize) const
{
    if (const Camera* camera = mCamera.Get())
        return camera->WorldToTarget(targetSize);
    const float scale = PixelsPerUnit(targetSize);
    return {{scale, 0}, {0, scale}, targetSize / 2.0f};
}

void Canvas::Describe(Fields& fields)
{
    fields("camera", mCamera);
    fields("minSize", mMinSize);
    fields("order", mOrder);
    fields("overrideSorting", mOverridesSorting);
}

void Canvas::OfferForDrawing(DrawParts& parts)
{
    parts.canvas = this;
}

void Canvas::OnCreate()
{
    // Only a root canvas without a camera takes its size from the screen, in units rather than
    // pixels.
    if (!mCamera && RootOf(Object()) == this)
        Object().SetSize(Screen::Size() / PixelsPerUnit(Screen::Size()));
}

float Canvas::PixelsPerUnit(Vec2 targetSize) const
{
    // The tighter side decides, so the minimum size always fits: 1536 by 1920 pixels over 768 by
    // 1280 give 2 and 1.5, hence 1.5 and a canvas of 1024 by 1280 units.
    const Vec2 room = targetSize / mMinSize;
    return std::min(room.x, room.y);
}

Affine LocalToScreen(const GameObject& object)
{
    if (const Canvas* canvas = Canvas::RootOf(object))
        return canvas->WorldToTarget(Screen::Size()) * object.LocalToWorld();
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToTarget(Screen::Size()) * object.LocalToWorld() : object.LocalToWorld();
}

Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint)
{
    return LocalToScreen(object).Inverse().Apply(screenPoint);
}

Rect ScreenBounds(const GameObject& object)
{
    const Affine toScreen = LocalToScreen(object);
    const Rect rect = object.LocalRect();
    const Vec2 center = toScreen.Apply(rect.Center());
    // Adding the absolute axes gives the box's extent under any rotation: a 4 by 2 rectangle
    // turned by 90 degrees yields half sizes of 1 and 2.
    const Vec2 half = (glm::abs(toScreen.x * rect.Size().x) + glm::abs(toScreen.y * rect.Size().y)) / 2.0f;
    return {center - half, center + half};
}

} // namespace engine
