// The name of the JSON tree, for use in headers.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine
{

// A JSON tree whose members keep their order. This header only names it, for use in other headers;
// "engine/json/Json.h" defines it, and is slow to compile.
using Json = nlohmann::ordered_json;

} // namespace engine
