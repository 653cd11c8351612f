// Values by key, held in memory as one JSON object. Nothing saves it: keep the text of ToJson, and hand it to
// Serialize.
#pragma once

#include "engine/json/JsonFwd.h"

#include <concepts>
#include <string>
#include <string_view>

namespace larkspur
{

// Getters and setters throw while the root is not an object.
class KavoPlayerPrefs
{
public:
    // A key that is missing, or holds a value of another type, gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string_view value);

    // The member stays, as null.
    static void DeleteKey(const std::string& key);
    static void Clear();

    static std::string ToJson();
    // Replaces the root. A text that is not JSON throws and changes nothing.
    static void Serialize(std::string_view json);
    // A template, because a text would convert to a tree just as well.
    template <std::same_as<engine::Json> Tree>
    static void Serialize(const Tree& jsonData)
    {
        SetRoot(jsonData);
    }

private:
    static void SetRoot(const engine::Json& root);
};

} // namespace larkspur
