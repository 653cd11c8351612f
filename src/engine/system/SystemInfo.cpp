/*
 * Works out the run's language from the configuration or the locale variables, and derives an
 * identifier from the game's title and the machine's id. The language is held in run state, so
 * callers share one string by reference.
 */
#include "engine/system/SystemInfo.h"

#include "engine/app/EngineConfig.h"
#include "engine/base/Files.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <cstdlib>

namespace engine
{
namespace
{

// Codes are in lower case because LanguageOfLocale lowers the locale before it compares.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"c", "English"},     {"posix", "English"}, {"en", "English"},    {"ar", "Arabic"},  {"de", "German"},
    {"es", "Spanish"},    {"fr", "French"},     {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},     {"nl", "Dutch"},      {"pl", "Polish"},     {"ru", "Russian"}, {"th", "Thai"},
    {"pt", "Portuguese"}, {"tr", "Turkish"},    {"vi", "Vietnamese"},
};

std::string_view MessageLocale()
{
    // The first variable that is set and not empty wins; with none, "C" leads to English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

struct RunLanguage
{
    // A configured name is taken as it stands, without a look at the table.
    std::string name = Config().language.empty() ? LanguageOfLocale(MessageLocale()) : Config().language;
};

} // namespace

const std::string& SystemLanguage()
{
    return RunState<RunLanguage>().name;
}

bool IsSystemLanguageChinese()
{
    return Contains(ToLower(SystemLanguage()), "chinese");
}

std::string LanguageOfLocale(std::string_view locale)
{
    // Cuts the encoding and modifier: "pt_BR.UTF-8" becomes "pt_br", whose code "pt" gives
    // Portuguese.
    const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
    const std::string code = name.substr(0, name.find('_'));
    // Chinese needs the region as well: "zh_tw" is traditional, while "zh_cn" or a bare "zh" is
    // simplified.
    if (code == "zh")
        return name == "zh_tw" || name == "zh_hk" || name == "zh_mo" ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [known, language] : kLanguages)
        if (known == code)
            return language;
    return "Unknown";
}

std::string DeviceUniqueIdentifier()
{
    // Hashed with the game's title, so that the computer's own identifier is not given away.
    const std::string identity = Config().title + ReadFile("/etc/machine-id").value_or("");
    // Leading zeros fill a small hash up to sixteen digits. The title is part of the hashed text,
    // so renaming the game changes the identifier.
    return fmt::format("{:016x}", std::hash<std::string>{}(identity));
}

} // namespace engine
