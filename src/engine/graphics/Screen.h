// The picture that the game draws: of a fixed size for the run, and shown scaled in a window if there is one.
// Screen points are its pixels, from the lower left.
#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/Bitmap.h"

namespace engine
{

class GameObject;
class Sprite;

class Screen
{
public:
    static Vec2 Size();
    // Where nothing covers the screen: all of it, unless set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    // Opens the window for the rest of the run. Throws std::runtime_error, with one line for the user, when there is
    // no display. Without a window, the device for drawing is opened only when a picture is first asked for.
    static void OpenWindow();
    static void SetWindowIcon(const Sprite& icon);
    static bool IsMinimized();
    // From the coordinates of mouse events; the letterbox bars lie outside the screen.
    static Vec2 WindowToScreen(Vec2 windowPoint);
    // In the coordinates of mouse events; without a window, the screen's size.
    static Vec2 WindowSize();

    // Draws the scene into the window and shows it, waiting for the display where that is synchronised.
    static void DrawFrame();
    // The scene at the screen's size, with or without a window.
    static Bitmap Capture();
    // Returns whether the PNG file was written.
    static bool SaveScreenshot(const std::string& path);
    // Of the last frame or capture.
    static int DrawCalls();
};

// The largest rectangle of the content's shape in the middle of the window, on whole pixels.
Rect Letterbox(Vec2 content, Vec2 window);

// The topmost object that takes taps at a screen point, if any.
GameObject* Raycast(Vec2 screenPoint);

} // namespace engine
