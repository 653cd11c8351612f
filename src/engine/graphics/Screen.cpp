/*
 * Ties the fixed-size screen to an optional window. The safe area and the window pointer last for
 * the run, while the device itself belongs to SheetCache. Drawing goes through the run's one
 * ScenePainter, and Letterbox places the picture for both drawing and mouse points, so that the
 * two agree.
 */
#include "engine/graphics/Screen.h"

#include "engine/app/EngineConfig.h"
#include "engine/base/Files.h"
#include "engine/base/RunState.h"
#include "engine/graphics/ScenePainter.h"
#include "engine/graphics/Sprite.h"

#include <glm/common.hpp>

namespace engine
{
namespace
{

struct ScreenState
{
    std::optional<Rect> safeArea;
    Device* window = nullptr;

    // SheetCache outlives the run, so the window has to be closed here.
    ~ScreenState()
    {
        if (window)
            SheetCache::Instance().CloseDevice();
    }
};

Device* Window()
{
    return RunState<ScreenState>().window;
}

} // namespace

Vec2 Screen::Size()
{
    return {Config().screenWidth, Config().screenHeight};
}

Rect Screen::SafeArea()
{
    return RunState<ScreenState>().safeArea.value_or(Rect{Vec2(0), Size()});
}

void Screen::SetSafeArea(const Rect& area)
{
    RunState<ScreenState>().safeArea = area;
}

void Screen::OpenWindow()
{
    // Opening again would replace the device and drop all its pixels, so a second call does
    // nothing.
    if (!Window())
        RunState<ScreenState>().window = &SheetCache::Instance().OpenWindow(Config().title, Size());
}

void Screen::SetWindowIcon(const Sprite& icon)
{
    if (!Window())
        return;
    if (const std::optional<Bitmap> pixels = icon.ReadPixels())
        Window()->SetIcon(*pixels);
}

bool Screen::IsMinimized()
{
    return Window() && Window()->IsMinimized();
}

Vec2 Screen::WindowToScreen(Vec2 windowPoint)
{
    const Rect shown = Letterbox(Size(), WindowSize());
    // Window points count from the top, screen points from the bottom. With a 1600 by 900 screen
    // in an 800 by 600 window, (400, 75) is the fraction (0.5, 0) and becomes (800, 900).
    const Vec2 fraction = (windowPoint - shown.min) / shown.Size();
    return Vec2(fraction.x, 1 - fraction.y) * Size();
}

Vec2 Screen::WindowSize()
{
    return Window() ? Vec2(Window()->WindowSize()) : Size();
}

void Screen::DrawFrame()
{
    if (Window())
        RunState<ScenePainter>().DrawToWindow(Letterbox(Size(), Window()->WindowPixels()));
}

Bitmap Screen::Capture()
{
    return RunState<ScenePainter>().DrawToBitmap(Size(), nullptr);
}

bool Screen::SaveScreenshot(const std::string& path)
{
    return WriteFileAtomically(path, Capture().EncodePng());
}

int Screen::DrawCalls()
{
    return RunState<ScenePainter>().DrawCalls();
}

Rect Letterbox(Vec2 content, Vec2 window)
{
    // The tighter side sets the scale: 1600 by 900 in 800 by 600 gives 0.5 and 0.67, so the size
    // is 800 by 450 and the corner (0, 75).
    const Vec2 room = window / content;
    Vec2 size = glm::max(glm::round(content * std::min(room.x, room.y)), 1.0f);
    // A window of the right shape but for rounding gets no hairline of a bar.
    if (window.x - size.x <= 1 && window.y - size.y <= 1)
        size = glm::max(window, 1.0f);
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

} // namespace engine
