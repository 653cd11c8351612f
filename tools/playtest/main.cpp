/*
 * Runs the game as a program driven through pipes: each line on standard input goes to RunCommand,
 * and its answer to standard output. Saved values from the command line are collected first,
 * because Play hands them to the harness before it launches the scene. Failures outside a command
 * go to standard error.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "playtest/Commands.h"

#include <iostream>

namespace
{

void AddSavedValue(larkspur::LaunchOptions& options, std::string_view setting)
{
    // Cuts at the first equals sign, so the JSON may hold more of them. A key given twice keeps
    // its last value.
    const std::size_t equals = setting.find('=');
    if (equals == 0 || equals == setting.npos)
        throw std::runtime_error(fmt::format("--set {} is not KEY=JSON", setting));
    options.saved[std::string(setting.substr(0, equals))] = larkspur::ParseStoreValue(setting.substr(equals + 1));
}

void Play(const larkspur::LaunchOptions& options)
{
    larkspur::Harness harness;
    harness.Prepare(options);
    larkspur::RequireScene(options.scene);
    larkspur::LaunchGame(options.scene);

    // Checks for a quit before reading, so no line is taken that would go unanswered. std::endl
    // flushes each answer for a caller that waits for it.
    for (std::string line; !engine::IsQuitRequested() && std::getline(std::cin, line);)
        std::cout << larkspur::RunCommand(harness, line) << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    larkspur::LaunchOptions options;
    std::vector<std::string> settings;
    CLI::App app("Runs the game without a screen: one command a line in, one line of JSON out.", "playtest");
    larkspur::AddCommonOptions(app, options.config, options.scene);
    app.add_option("--seed", *options.config.seed, "Of all random numbers")->type_name("N");
    app.add_option("--tag", options.appTag, "The app tag that the native SDK reports")->type_name("APP_TAG");
    // One value per --set, which may be repeated.
    app.add_option("--set", settings, "Writes a saved value before the launch")
        ->type_name("KEY=JSON")
        ->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);

    try
    {
        for (const std::string& setting : settings)
            AddSavedValue(options, setting);
        Play(options);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
