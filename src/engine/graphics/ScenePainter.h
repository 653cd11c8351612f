// Draws the scene. There is one for the run, which keeps its buffers from frame to frame.
#pragma once

#include "engine/graphics/Batch.h"
#include "engine/graphics/SceneWalk.h"

namespace engine
{

class ScenePainter
{
public:
    ScenePainter();
    ~ScenePainter();

    // All the work up to the hand-over to the device. With a camera, only what that camera sees.
    const Batch& Collect(Vec2 targetSize, const Camera* onlyCamera);

    // `area` is in the window's pixels.
    void DrawToWindow(const Rect& area);
    Bitmap DrawToBitmap(glm::ivec2 size, const Camera* onlyCamera);

    int DrawCalls() const { return static_cast<int>(mBatch.Runs().size()); }

private:
    SceneWalk mWalk;
    Batch mBatch;
    bool mSceneIsNew = true;
};

} // namespace engine
