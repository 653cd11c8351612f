#include "engine/graphics/ScenePainter.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace engine
{
namespace
{

constexpr Pixel kBarColor{26, 20, 46, 255};
// A window's frame does not wait for pictures to be read from their files, and takes in no more of those that have been
// read once it has spent this long on them: a panel of big pictures shows them a frame or two late instead of stalling
// the frame. A scene's first frame waits for all of its pictures.
constexpr double kLoadingPerFrameSeconds = 0.004;

Pixel BackgroundOf(const Camera* camera)
{
    const Color color = camera ? camera->Background() : Camera::kDefaultBackground;
    return ToPixel(color * Color{color.a, color.a, color.a, 1});
}

void DrawObject(Batch& batch, const DrawParts& parts, const DrawState& state)
{
    if (parts.graphic && state.view->isCanvas && parts.graphic->Alpha() > 0)
    {
        Painter painter(batch, state);
        parts.graphic->Draw(painter);
    }
    if (parts.renderer)
    {
        DrawState sorted = state;
        sorted.order = parts.renderer->SortingOrder().value_or(state.order);
        Painter painter(batch, sorted);
        parts.renderer->Draw(painter);
    }
}

} // namespace

ScenePainter::ScenePainter()
{
    UnloadingAssets().Add(kUnowned, [] { SheetCache::Instance().Clear(); });
    SceneChanging().Add(kUnowned, [this] { mSceneIsNew = true; });
}

ScenePainter::~ScenePainter()
{
    SheetCache::Instance().Clear();
}

const Batch& ScenePainter::Collect(Vec2 targetSize, const Camera* onlyCamera)
{
    mBatch.Begin(targetSize);
    mWalk.Run(targetSize, onlyCamera, [this](const GameObject& object, const DrawParts& parts, const DrawState& state) {
        if (state.alpha <= 0)
            return false;
        if (state.view->Shows(object))
            RunGuarded([&] { DrawObject(mBatch, parts, state); });
        return true;
    });
    mBatch.Finish();
    return mBatch;
}

void ScenePainter::DrawToWindow(const Rect& area)
{
    SheetCache& cache = SheetCache::Instance();
    cache.LimitLoading(std::exchange(mSceneIsNew, false) ? std::nullopt : std::optional(kLoadingPerFrameSeconds));
    Collect(area.Size(), nullptr);
    cache.GetDevice().BeginWindow(area.min, area.Size(), BackgroundOf(Camera::Main()), kBarColor);
    mBatch.Submit(cache);
    cache.GetDevice().Present();
    cache.EndFrame();
}

Bitmap ScenePainter::DrawToBitmap(glm::ivec2 size, const Camera* onlyCamera)
{
    SheetCache& cache = SheetCache::Instance();
    Device& device = cache.GetDevice();
    cache.LimitLoading(std::nullopt);
    Collect(size, onlyCamera);
    device.BeginBitmap(size, BackgroundOf(onlyCamera ? onlyCamera : Camera::Main()));
    mBatch.Submit(cache);
    Bitmap bitmap = device.EndBitmap();
    cache.EndFrame();
    bitmap.Unpremultiply();
    return bitmap;
}

} // namespace engine
