// Keys, by their place on the keyboard.
#pragma once

#include <optional>
#include <string>

namespace engine
{

// The values are USB usage numbers, as SDL's scancodes are; only the keys that code asks for have a name here.
enum class Key
{
    Digit1 = 30, // the top row; Digit1 + n is the digit n + 1
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Return,
    Escape, // also a device's back key
    Backspace,
    KeypadEnter = 88,
    LeftCtrl = 224,
};

inline constexpr int kKeyCount = 512;

// By SDL's names, such as "Escape", "Left Ctrl" or "1".
std::optional<Key> KeyFromName(const std::string& name);

} // namespace engine
