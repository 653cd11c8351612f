/*
 * Picks an asset name for each table from the channel tag and the language, loads its text and
 * hands it to the row type. The tag, the language hook and the loaded flag live together in one
 * Loader in the run state. The tag and the hook are read only during a load, so a change to either
 * shows after the next Reset.
 */
#include "data/ConfigManager.h"

#include "data/Tables.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/system/SystemInfo.h"

#include <algorithm>

namespace larkspur
{

namespace
{

constexpr std::string_view kChinese = "chinese";

// Only the names listed here are tried as variants; a new channel table has to be added or the
// plain one is loaded.
constexpr std::string_view kChannelVariants[] = {
    "DecorateTemplate@nerva",  "DressUpTemplate@zqvux",   "DressUpTemplate@zqzvk",    "DressUpTemplate@nerva",
    "TalkActionTemplate@vux",  "TalkActionTemplate@fenq", "TalkActionTemplate@zqvux", "TalkActionTemplate@zqzvk",
    "TalkActionTemplate@hwz",  "TalkActionTemplate@trov", "TalkActionTemplate@jq",    "TalkActionTemplate@zvk",
    "TalkActionTemplate@lusk", "TaskTemplate@zqvux",      "TaskTemplate@zqzvk",
};

struct Loader
{
    std::string sTag;
    bool sInitialized = false;
    std::function<std::string(const std::string&)> onLanguageConvert;
};

std::string TableLanguage()
{
    std::string language = engine::ToLower(engine::SystemLanguage());
    // Every system language whose name contains the word is cut down to it, so regional forms
    // share one string table.
    if (engine::Contains(language, kChinese))
        language = kChinese;
    const auto& convert = ConfigManager::onLanguageConvert();
    return convert ? convert(language) : language;
}

std::string AssetName(std::string_view table, std::string_view tag, std::string_view language)
{
    if (table == StringTemplate::kName && language == kChinese)
        return "StringTemplate_Chinese";
    const std::string variant = fmt::format("{}@{}", table, tag);
    // With the tag "nerva", DressUpTemplate becomes "DressUpTemplate@nerva", while TaskTemplate
    // has no such entry and keeps its plain name.
    return std::ranges::count(kChannelVariants, variant) > 0 ? variant : std::string(table);
}

} // namespace

void ConfigManager::Initialize()
{
    Loader& loader = engine::RunState<Loader>();
    // The flag is set before anything loads, so a call that comes back here during the load
    // returns at once.
    if (std::exchange(loader.sInitialized, true))
        return;

    const std::string language = TableLanguage();
    const std::string tag = engine::ToLower(loader.sTag);
    AllTables::ForEach([&]<class Row>() { Row::SetSerializeCsv(GetConfigText(AssetName(Row::kName, tag, language))); });
}

void ConfigManager::Reset()
{
    engine::RunState<Loader>().sInitialized = false;
    Initialize();
}

void ConfigManager::Reset(std::string_view tag)
{
    engine::RunState<Loader>().sTag = tag;
    Reset();
}

std::string ConfigManager::GetConfigText(std::string_view name)
{
    std::optional<std::string> text = engine::LoadTextAsset(name);
    if (!text)
        engine::LogWarning("The table \"{}\" is missing", name);
    return std::move(text).value_or("");
}

std::function<std::string(const std::string&)>& ConfigManager::onLanguageConvert()
{
    return engine::RunState<Loader>().onLanguageConvert;
}

} // namespace larkspur
