/*
 * Runs the content rules over the packaged tables and turns broken rules into test failures.
 * ForEachEdition loads the tables of each channel and language in turn and calls the check, which
 * names its subject and then states its rules through Require. The helpers for sprites, templates,
 * texts, glyphs and lists of numbers all end in Require, so they share its wording and its habit
 * of reporting once.
 */
#include "content/Content.h"

#include "data/ConfigManager.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace larkspur
{

Content::Content()
{
    Launch(); // registers the components that templates name
}

// Calls the check 24 times, for two languages with twelve channels each. Afterwards the language
// hook and the default tables are put back, so code after the call reads the default edition. Row
// pointers should not be carried from one edition to the next.
void Content::ForEachEdition(const std::function<void()>& check)
{
    for (const std::string language : {"english", "chinese"})
    {
        ConfigManager::onLanguageConvert() = [language](const std::string&) { return language; };
        for (const char* tag :
             {"", "jq", "zvk", "vux", "lusk", "nerva", "trov", "hwz", "fenq", "dovr", "zqzvk", "zqvux"})
        {
            ConfigManager::Reset(tag);
            mEdition = fmt::format(" (first in {}, channel \"{}\")", language, tag);
            check();
        }
    }
    ConfigManager::onLanguageConvert() = nullptr;
    ConfigManager::Reset("");
    mEdition.clear();
}

bool Content::Require(bool holds, std::string_view rule)
{
    if (holds)
        return true;
    const std::string broken = fmt::format("{} breaks the rule: {}", mSubject, rule);
    // The edition is left out of the remembered text, so a rule that breaks in all editions fails
    // once and names the first.
    if (mReported.insert(broken).second)
        ADD_FAILURE() << broken << mEdition;
    return false;
}

bool Content::SpriteExists(const std::string& path)
{
    return engine::FileExists(engine::ResourcePath("sprites/" + path + ".png"));
}

void Content::RequireSprite(const std::string& path)
{
    Require(SpriteExists(path), "needs the sprite " + path);
}

bool Content::RequireTemplate(const std::string& path)
{
    return Require(engine::TemplateExists(path), "needs the template " + path);
}

void Content::RequireText(const std::string& key)
{
    Require(StringTemplate::Tem(key), "needs the text " + key);
}

void Content::RequireGlyphs(std::string_view text)
{
    const std::u32string missing = engine::MissingGlyphs(text);
    Require(missing.empty(), "needs a font for " + engine::EncodeUtf8(missing));
}

int Content::LevelId(const LevelTemplate& level)
{
    // A key that is not a number gives 0.
    return engine::ParseNumber<int>(level.key).value_or(0);
}

const LevelTemplate* Content::NextLevel(const LevelTemplate& level)
{
    // A jump takes precedence over the next id. The result is null when no such row exists.
    return level.JumpLevel.empty() ? LevelTemplate::Tem(LevelId(level) + 1) : LevelTemplate::Tem(level.JumpLevel);
}

std::vector<float> Content::RequireNumbers(std::string_view column, std::string_view list, std::size_t least,
                                           std::size_t most, std::string_view separator)
{
    std::vector<float> numbers;
    const std::vector<std::string> pieces = engine::Split(list, separator);
    for (const std::string& piece : pieces)
        if (const std::optional<float> number = engine::ParseNumber<float>(piece))
            numbers.push_back(*number);
    // Pieces that are no numbers were left out above, so a difference in size reveals them.
    const bool isList = numbers.size() == pieces.size() && numbers.size() >= least && numbers.size() <= most;
    if (!Require(isList, fmt::format("has {} to {} numbers in {}, not \"{}\"", least, most, column, list)))
        numbers.assign(most, 0);
    return numbers;
}

} // namespace larkspur
