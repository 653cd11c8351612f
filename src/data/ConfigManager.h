// Loads the texts of all tables, in the variants of the distribution channel and the language.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace larkspur
{

class ConfigManager
{
public:
    // Loads the texts unless they are loaded. The first lookup of any table calls it.
    static void Initialize();
    // Loads them again; each table parses new rows at its next lookup.
    static void Reset();
    // The same, for the channel with that suffix ("nerva").
    static void Reset(std::string_view tag);

    // A packaged text. One that is missing is logged and reads as empty.
    static std::string GetConfigText(std::string_view name);

    // When set, it turns the lower-cased language name into the one that chooses the string table.
    static std::function<std::string(const std::string&)>& onLanguageConvert();
};

} // namespace larkspur
