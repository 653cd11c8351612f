// Where files live, and reading and writing them whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// A path below the packaged assets.
std::string ResourcePath(std::string_view relative);
// A path below the packaged files that are read as they stand.
std::string StreamingAssetsPath(std::string_view relative);
// A path below the folder that keeps the player's data between runs.
std::string DataPath(std::string_view relative);

bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
// Writes a temporary file and renames it into place, creating the folder if needed. A failure is logged.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

// The packaged text `name` + ".txt" or `name` + ".json".
std::optional<std::string> LoadTextAsset(std::string_view name);

} // namespace engine
