// The pointer and the keyboard. There is one pointer: the mouse, or the first finger on a touch screen.
// Positions are screen pixels from the bottom left.
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <variant>

namespace engine
{

enum class PointerButton
{
    Left,
    Right,
    Middle,
};

struct PointerMoved
{
    Vec2 position;
};

struct PointerButtonChanged
{
    Vec2 position;
    bool down = false;
    PointerButton button = PointerButton::Left;
};

struct WheelTurned
{
    Vec2 notches; // positive away from the user, and to the left
};

struct KeyChanged
{
    Key key;
    bool down = false; // a held key repeats this
};

struct TextTyped
{
    std::string text;
};

using InputEvent = std::variant<PointerMoved, PointerButtonChanged, WheelTurned, KeyChanged, TextTyped>;

class Input
{
public:
    static Vec2 PointerPosition();
    // In this frame, with any button.
    static bool WasPointerPressed();

    static bool IsKeyHeld(Key key);
    // In this frame.
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
    static bool WasBackReleased() { return WasKeyReleased(Key::Escape); }
    // This frame's typing in order, with '\b' for Backspace and '\n' for Return.
    static const std::string& TypedText();

    // Queues an event for the next frame. The window and the tests both come in here.
    static void Post(InputEvent event);
    // Lets go of every key and of the pointer without a click or a key release, as when the focus is lost.
    static void Reset();
    // The input phase of a frame.
    static void Update();
};

} // namespace engine
