// What is fixed for one run of the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{

struct EngineConfig
{
    std::string title;
    std::string resourceDir;
    std::string dataDir;
    // The screen in pixels; a window shows it scaled.
    int screenWidth = 1080;
    int screenHeight = 1920;
    // No window and no sound device: the caller steps the frames and asks for pictures.
    bool headless = true;
    // A name such as "English" or "ChineseSimplified"; when empty, the locale decides.
    std::string language;
    // When absent, every run draws differently.
    std::optional<std::uint64_t> seed;
    // When set, the wall clock starts at this Unix time and moves with the frames, in UTC.
    std::optional<double> virtualWallClock;
};

// The configuration of the engine that is running.
const EngineConfig& Config();

} // namespace engine
