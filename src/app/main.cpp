/*
 * Turns the command line into an engine configuration, starts the engine and stays in its main
 * loop until the game ends. Errors in the options end the program inside CLI11_PARSE, with that
 * library's message and exit code. Exceptions from the run itself reach main, which prints them
 * and returns a failure.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "engine/app/Desktop.h"
#include "engine/app/Engine.h"

#include <iostream>

namespace
{

// The program's name, which begins each line of its own on standard error.
constexpr const char* kProgram = "larkspur";

void Play(engine::EngineConfig config, const std::string& scene)
{
    config.resourceDir = engine::BuiltResourceDir();
    if (config.dataDir.empty())
        config.dataDir = engine::UserDataDir("larkspur-house");

    engine::Engine run(std::move(config));
    // Comes after the engine, which the lookup needs, and before OpenDesktop, so that a mistyped
    // name ends the run early.
    larkspur::RequireScene(scene);
    engine::OpenDesktop(kProgram);
    larkspur::LaunchGame(scene);
    engine::RunMainLoop(run, "UI/app_icon");
}

} // namespace

int main(int argc, char** argv)
{
    engine::EngineConfig config{.title = "Larkspur House", .headless = false};
    std::string scene;
    CLI::App app("Larkspur House: match tiles, and bring an old guesthouse back to life.", kProgram);
    larkspur::AddCommonOptions(app, config, scene);
    CLI11_PARSE(app, argc, argv);

    try
    {
        Play(std::move(config), scene);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
