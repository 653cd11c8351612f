/*
 * Merges the sprite records into one index per atlas, then deletes every other regular file under
 * the sprite folder. One set of paths both exposes two sources that make the same picture and says
 * what to keep. Deletion comes last, so a faulty record throws before anything is lost.
 */
#include "Packers.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace pack
{
namespace
{

void DeleteAllBut(const Path& folder, const std::set<Path>& kept)
{
    // Collected first, since removing files during the walk leaves it unspecified whether the
    // iterator still meets them.
    std::vector<Path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file() && !kept.contains(entry.path()))
            stale.push_back(entry.path());
    }
    for (const Path& file : stale)
        std::filesystem::remove(file);
}

} // namespace

void PackSpriteIndexes(const Path& recordList, const Path& spriteDir)
{
    std::map<std::string, std::string> indexes;
    std::set<Path> files;
    for (const Line& record : ReadLines(recordList))
    {
        for (const Line& line : ReadLines(record.text))
        {
            const std::vector<std::string> cells = Split(line.text, '\t');
            const std::string& atlas = cells.at(0);
            const std::string& name = cells.at(1);
            if (!files.insert(spriteDir / atlas / (name + ".png")).second)
                throw SourceError(record.text, fmt::format("a second source makes the sprite {}/{}", atlas, name));
            indexes[atlas] += line.text.substr(atlas.size() + 1) + '\n';
        }
    }

    std::filesystem::create_directories(spriteDir);
    for (const auto& [atlas, index] : indexes)
    {
        const Path file = spriteDir / (atlas + ".atlas");
        WriteFile(file, index);
        // The indexes lie in the folder being cleared, so they must be kept too.
        files.insert(file);
    }
    DeleteAllBut(spriteDir, files);
}

} // namespace pack
