// Maps a plain record to a JSON object by the names of its fields, all of which a text must have.
#pragma once

#include "engine/json/Json.h"

// The library's own macro serves only its unordered tree, which would shuffle the keys of what is written.
#define LARKSPUR_JSON_RECORD(Type, ...)                                                                                \
    static void to_json(engine::Json& nlohmann_json_j, const Type& nlohmann_json_t)                                    \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    static void from_json(const engine::Json& nlohmann_json_j, Type& nlohmann_json_t)                                  \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                                     \
    }
