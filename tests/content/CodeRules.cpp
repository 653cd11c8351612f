// The texts, sounds and templates that the game's code names outright exist.
#include "content/Content.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"

#include <filesystem>
#include <regex>

namespace larkspur
{

// Reads the game's source line by line and looks up each literal that has the form of a text key,
// a sound or a template path. A string of exactly four digits counts as a sound, whatever it is
// used for.
TEST_F(Content, TheCodeNamesWhatExists)
{
    const std::regex literal(R"re("(@[0-9]+|[0-9]{4}|button_[0-9]+|(UI/Prefabs|Effect)/\w+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LARKSPUR_SOURCE_DIR))
    {
        if (!entry.is_regular_file())
            continue;
        SetSubject(entry.path().lexically_relative(LARKSPUR_SOURCE_DIR));
        for (const std::string& line : engine::Split(engine::ReadFile(entry.path()).value(), "\n"))
        {
            // A line that starts as a comment may name things that do not exist.
            if (!engine::Contains(line, "\"") || engine::Trim(line).starts_with("//"))
                continue;
            // Group 1 is the literal without its quotes.
            for (std::sregex_token_iterator match(line.begin(), line.end(), literal, 1), end; match != end; ++match)
            {
                const std::string name = *match;
                // The order matters: what has neither an @ nor a slash must be a sound.
                if (name.starts_with('@'))
                    RequireText(name);
                else if (engine::Contains(name, "/"))
                    Require(engine::TemplateExists(name) || SpriteExists(name), "needs the template or sprite " + name);
                else
                    Require(SoundTemplate::Tem(name), "needs the sound " + name);
            }
        }
    }
}

} // namespace larkspur
