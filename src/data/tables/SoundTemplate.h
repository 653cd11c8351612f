#pragma once

#include "data/Table.h"

namespace larkspur
{

// A piece of music or a sound effect.
struct SoundTemplate : Table<SoundTemplate>
{
    static constexpr std::string_view kName = "SoundTemplate";
    using Table::Table;

    std::string ClipPath = NextCell();
    float Delay = NextCell(); // Seconds before an effect starts.
    float volume = NextCell();
    bool IsLoop = NextCell(); // Music repeats regardless.
};

} // namespace larkspur
