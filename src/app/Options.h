// The command-line options that the game and playtest share.
#pragma once

#include "engine/app/EngineConfig.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace larkspur
{

// Adds --data-dir, --size, --language, --scene and --version, which write into `config` and `scene`.
// Without --size, a tool's scene gets a wide screen.
void AddCommonOptions(CLI::App& app, engine::EngineConfig& config, std::string& scene);

// Throws a std::runtime_error for the user unless the name is empty or a scene's. Needs a running engine.
void RequireScene(const std::string& scene);

} // namespace larkspur
