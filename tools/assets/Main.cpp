// pack-asset turns one source under assets/ into its packaged form. cmake/Assets.cmake drives it.
#include "Packers.h"

#include <iostream>

// librsvg's font look-up keeps its caches to the end of the process; a sanitized build would call that a leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace
{

constexpr std::string_view kUsage = R"(usage: pack-asset sprite SVG ATLAS SPRITE_DIR RECORD
       pack-asset index RECORD_LIST SPRITE_DIR
       pack-asset table OUTPUT TSV...
       pack-asset texts OUTPUT LANGUAGE TSV...
       pack-asset level TXT OUTPUT
       pack-asset sound ABC SOUND_FONT SCRATCH OUTPUT
)";

bool Run(std::string_view command, std::span<const pack::Path> args)
{
    if (command == "sprite" && args.size() == 4)
        pack::PackSprite(args[0], args[1], args[2], args[3]);
    else if (command == "index" && args.size() == 2)
        pack::PackSpriteIndexes(args[0], args[1]);
    else if (command == "table" && args.size() >= 2)
        pack::PackTable(args.subspan(1), args[0]);
    else if (command == "texts" && args.size() >= 3)
        pack::PackTexts(args.subspan(2), args[1], args[0]);
    else if (command == "level" && args.size() == 2)
        pack::PackLevel(args[0], args[1]);
    else if (command == "sound" && args.size() == 4)
        pack::PackSound(args[0], args[1], args[2], args[3]);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc >= 2 && Run(argv[1], std::vector<pack::Path>(argv + 2, argv + argc)))
            return 0;
        std::cerr << kUsage;
        return 2;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
