/*
 * Binds the shared command-line options to the caller's config and scene name, and checks what the
 * user typed. A size is parsed and checked while the command line is read. A scene's name is only
 * stored then, and RequireScene checks it later, once an engine runs.
 */
#include "app/Options.h"

#include "BuildSettings.h"
#include "app/Game.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"

namespace larkspur
{
namespace
{

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;
constexpr std::string_view kToolScreenSize = "1920x1080";

// Zero stands for text that is no number as well as for a side out of range: "64" gives 64, while
// "63" and "5000" give 0. It can never be a valid side, as it lies below kSmallestSide.
int ParseSide(std::string_view text)
{
    const int side = engine::ParseNumber<int>(text).value_or(0);
    return side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

void ReadSize(const std::string& text, engine::EngineConfig& config)
{
    const std::vector<std::string> sides = engine::Split(text, "x");
    config.screenWidth = ParseSide(sides.front());
    config.screenHeight = ParseSide(sides.back());
    // The count matters because only the first and last parts are read: without it, "800" would
    // pass as 800 by 800, and "800x5x600" as 800 by 600.
    if (sides.size() != 2 || config.screenWidth == 0 || config.screenHeight == 0)
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT with each side from {} to {}",
                                                         text, kSmallestSide, kLargestSide));
}

} // namespace

// The callbacks keep references to `app`, `config` and `scene`, so all three must outlive the
// parsing.
void AddCommonOptions(CLI::App& app, engine::EngineConfig& config, std::string& scene)
{
    app.add_option("--data-dir", config.dataDir, "The folder for the save")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&config](const std::string& text) { ReadSize(text, config); },
           "The screen in pixels; its shape is fixed for the run")
        ->type_name("WxH");
    app.add_option("--language", config.language, "Such as English or ChineseSimplified")->type_name("NAME");
    app.add_option("--scene", scene, "The scene that the launch leads to")->type_name("NAME");
    app.set_version_flag("--version", fmt::format("Larkspur House {}", build::kAppVersion));
    // CLI11 runs this after it has read the options, so the order of --scene and --size on the
    // command line makes no difference, and a size given by the user wins.
    app.callback([&] {
        if (IsToolScene(scene) && app.count("--size") == 0)
            ReadSize(std::string(kToolScreenSize), config);
    });
}

void RequireScene(const std::string& scene)
{
    if (!scene.empty() && !engine::SceneExists(scene))
        throw std::runtime_error(fmt::format("There is no scene \"{}\"", scene));
}

} // namespace larkspur
