// Templates load, and what they, the scenes and the animations name exists.
#include "content/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Xml.h"
#include "engine/scene/Scenes.h"

#include <filesystem>
#include <regex>

namespace larkspur
{

namespace
{

// The resource paths of all packaged XML files.
std::vector<std::string> XmlResources()
{
    // Paths are kept relative to this root and without their extension, the form in which both
    // tests hand them to LoadXml and Instantiate. A file root/a/b.xml becomes a/b.
    const std::filesystem::path root = engine::ResourcePath("");
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".xml")
            paths.push_back(entry.path().lexically_relative(root).replace_extension());
    return paths;
}

// Visits an element before its children, depth first, so the root comes first and each nested
// element is reached once.
void ForEachElement(const engine::XmlNode& element, const std::function<void(const engine::XmlNode&)>& visit)
{
    visit(element);
    for (const engine::XmlNode& child : element.children)
        ForEachElement(child, visit);
}

// The paths in a plain value, a list, or the keys of a track.
std::vector<std::string> PathsIn(const std::string& value)
{
    // Static because the token iterators keep a pointer to the expression. One match is letters, a
    // slash and a name, so "icons/gold, icons/gem-2" gives two paths, and a value without a slash
    // gives none.
    static const std::regex path(R"([A-Za-z]+/[\w-]+)");
    return {std::sregex_token_iterator(value.begin(), value.end(), path), std::sregex_token_iterator()};
}

} // namespace

TEST_F(Content, EveryTemplateLoads)
{
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    shelf.SetActive(false); // so that no component starts looking for its scene
    for (const std::string& path : XmlResources())
    {
        // Loading happens outside the expectation, so an exception from it ends the whole test,
        // while one from Instantiate is reported for its path and the loop goes on.
        if (engine::LoadXml(path).name == "Object")
        {
            EXPECT_NO_THROW(engine::Instantiate(path, &shelf)) << path;
        }
    }
}

TEST_F(Content, TemplatesScenesAndAnimationsNameWhatExists)
{
    const std::regex textKey("@[0-9]+");
    const std::regex soundKey("[0-9]{4}");
    for (const std::string& path : XmlResources())
    {
        ForEachElement(engine::LoadXml(path), [&](const engine::XmlNode& element) {
            SetSubject(fmt::format("{}:{}", element.file, element.line));
            for (const auto& [name, value] : element.attributes)
            {
                // The first branch that fits wins. A key such as "@12" is looked up as a text
                // whatever its attribute is called, so only literal texts reach the glyph check. A
                // sound attribute that is not exactly four digits is not looked up as a sound.
                const std::string field = engine::ToLower(name);
                if (std::regex_match(value, textKey))
                    RequireText(value);
                else if (field == "text")
                    RequireGlyphs(value);
                else if (field == "template")
                    RequireTemplate(value);
                else if (element.name == "Animator" && field == "source")
                    RequireTemplate("animations/" + value);
                else if (engine::Contains(field, "sound") && std::regex_match(value, soundKey))
                    Require(SoundTemplate::Tem(value), "needs the sound " + value);
                else if (engine::Contains(field, "sprite"))
                    for (const std::string& sprite : PathsIn(value))
                        RequireSprite(sprite);
            }
        });
    }
}

} // namespace larkspur
