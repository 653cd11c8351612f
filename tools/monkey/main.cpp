/*
 * Turns the command line into one seeded run and an exit status that a script can test. The
 * options are written straight into the fields of MonkeyOptions, from which the Monkey is built;
 * its Run then gives back a fault, or an empty string for success. Reports go to standard error.
 */
#include "app/Options.h"
#include "monkey/Monkey.h"

#include <iostream>

int main(int argc, char** argv)
{
    larkspur::MonkeyOptions options;
    CLI::App app("Plays the game at random, and stops at the first crash, error, loss or dead end.", "monkey");
    larkspur::AddCommonOptions(app, options.launch.config, options.launch.scene);
    app.add_option("--seed", options.seed, "Of the monkey's choices; the game's own is 1")->capture_default_str();
    app.add_option("--events", options.events, "How many")->capture_default_str();
    app.add_option("--resources", options.launch.config.resourceDir, "Other packaged assets than this build's")
        ->type_name("DIR");
    app.add_option("--die-at-frame", options.dieAtFrame, "Kills the process before that frame")->type_name("N");
    app.add_option("--ledger", options.ledgerFile, "Receives the saved balances after each frame")->type_name("FILE");
    app.add_option("--shot", options.shotFile, "Where the screen is drawn at a fault")->type_name("FILE");
    // Help or a bad option returns from main here, before a Monkey exists.
    CLI11_PARSE(app, argc, argv);

    // Printed first, so that even a crash tells how to replay it.
    std::cerr << fmt::format("monkey --seed {} --events {}\n", options.seed, options.events);
    try
    {
        larkspur::Monkey monkey(options);
        // A fault comes back as text, while an exception ends in the handler below; both exit with
        // failure.
        if (const std::string fault = monkey.Run(); !fault.empty())
        {
            std::cerr << fault << '\n';
            return EXIT_FAILURE;
        }
        std::cerr << monkey.Summary() << '\n';
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "monkey: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
