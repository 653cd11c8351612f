// An orthographic view of the world, centred on its object.
#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine
{

class Camera final : public Component
{
public:
    static constexpr Color kDefaultBackground{0.17f, 0.13f, 0.3f, 1};

    // The running camera that was enabled first, if any. It gives the screen its background and draws the renderers
    // that stand outside every canvas.
    static Camera* Main();

    // Half the height of the view, in world units.
    float OrthographicSize() const { return mSize; }
    void SetOrthographicSize(float size) { mSize = size; }

    Color Background() const { return mBackground; }
    // One bit for each layer that the camera draws.
    int CullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }

    // The viewport runs from (0, 0) at the lower left to (1, 1).
    Vec3 ViewportToWorld(Vec2 point) const;
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec3 point) const;
    // To the pixels of a target of that size, from its lower left.
    Affine WorldToTarget(Vec2 targetSize) const;

    const std::shared_ptr<RenderTexture>& Target() const { return mTarget; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { mTarget = std::move(target); }
    // Draws what this camera sees into its target, once. Does nothing without a target.
    void Render();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 TargetSize() const;

    float mSize = 5;
    Color mBackground = kDefaultBackground;
    int mCullingMask = ~0;
    std::shared_ptr<RenderTexture> mTarget;
};

} // namespace engine
