/*
 * Converts between world, viewport and target pixels, and keeps a per-run list of enabled cameras
 * from which Main takes the first. The conversions all go through WorldToTarget or its inverse, so
 * they agree with what is drawn.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/RunState.h"
#include "engine/graphics/ScenePainter.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"

#include <cmath>

namespace engine
{
namespace
{

struct Cameras
{
    std::vector<Handle<Camera>> running;
};

} // namespace

Camera* Camera::Main()
{
    const auto& running = RunState<Cameras>().running;
    return running.empty() ? nullptr : running.front().Get();
}

// The target's size both scales the point and shapes the transform, so (0.5, 0.5) gives the
// camera's own position at any size.
Vec3 Camera::ViewportToWorld(Vec2 point) const
{
    return {WorldToTarget(TargetSize()).Inverse().Apply(point * TargetSize()), 0};
}

Vec3 Camera::ScreenToWorld(Vec2 point) const
{
    return {WorldToTarget(Screen::Size()).Inverse().Apply(point), 0};
}

Vec2 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToTarget(Screen::Size()).Apply(point);
}

Affine Camera::WorldToTarget(Vec2 targetSize) const
{
    const float angle = -Object().Rotation() * kRadiansPerDegree;
    // Pixels per world unit, turned against the camera's rotation: a size of 5 shows 10 units, so
    // a target 1000 pixels high has 100 for each.
    const Vec2 axis = Vec2(std::cos(angle), std::sin(angle)) * targetSize.y / (2 * mSize);
    // Read from right to left: the camera's position moves to the origin, then the world is turned
    // and scaled about it and put in the target's centre.
    return Affine{axis, {-axis.y, axis.x}, targetSize / 2.0f} * Affine{.origin = -Object().Position()};
}

void Camera::Render()
{
    if (mTarget)
        mTarget->SetPixels(RunState<ScenePainter>().DrawToBitmap({mTarget->Width(), mTarget->Height()}, this));
}

void Camera::Describe(Fields& fields)
{
    fields("size", mSize);
    fields("background", mBackground);
    fields("cullingMask", mCullingMask);
}

void Camera::OnEnable()
{
    RunState<Cameras>().running.emplace_back(this);
}

void Camera::OnDisable()
{
    // Handles whose camera is gone are dropped as well, so that they cannot stay at the front and
    // hide a running camera from Main.
    std::erase_if(RunState<Cameras>().running,
                  [this](Handle<Camera> camera) { return !camera || camera.Get() == this; });
}

Vec2 Camera::TargetSize() const
{
    return mTarget ? Vec2(mTarget->Width(), mTarget->Height()) : Screen::Size();
}

} // namespace engine
