#include "engine/input/Key.h"

#include <SDL_keyboard.h>

namespace engine
{

static_assert(kKeyCount == SDL_NUM_SCANCODES);

std::optional<Key> KeyFromName(const std::string& name)
{
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN)
        return std::nullopt;
    return code == SDL_SCANCODE_AC_BACK ? Key::Escape : static_cast<Key>(code);
}

} // namespace engine
