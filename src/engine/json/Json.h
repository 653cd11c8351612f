// Reading and writing JSON.
#pragma once

#include "engine/json/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Throws a std::exception that says what is wrong. Refuses absurdly deep nesting, since copying and writing a
// tree recurse.
Json ParseJson(std::string_view text);

// Nothing when the text is not JSON.
std::optional<Json> TryParseJson(std::string_view text);

// Compact JSON text. Bytes that are not UTF-8 become U+FFFD.
std::string WriteJson(const Json& value);

// A string's own text, without quotes; the JSON text of any other value.
std::string JsonText(const Json& value);

} // namespace engine
