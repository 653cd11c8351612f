// Named layers, by which a camera chooses the objects that it draws.
#pragma once

#include <string_view>

namespace engine
{

// The number of "Default", "Effects" or "UI"; -1 for any other name.
constexpr int LayerNumber(std::string_view name)
{
    return name == "Default" ? 0 : name == "Effects" ? 1 : name == "UI" ? 2 : -1;
}

} // namespace engine
