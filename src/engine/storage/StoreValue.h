// What the store can keep under a key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine
{

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

} // namespace engine
