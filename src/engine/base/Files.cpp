/*
 * Builds paths from the two configured folders and moves whole files in and out of memory. Reading
 * reports failure as an empty optional, while writing also logs it. Assets are looked up through
 * the same path and read helpers as everything else.
 */
#include "engine/base/Files.h"

#include "engine/app/EngineConfig.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>

namespace engine
{

namespace fs = std::filesystem;

std::string ResourcePath(std::string_view relative)
{
    return fmt::format("{}/{}", Config().resourceDir, relative);
}

std::string StreamingAssetsPath(std::string_view relative)
{
    return ResourcePath(fmt::format("streaming/{}", relative));
}

std::string DataPath(std::string_view relative)
{
    return fmt::format("{}/{}", Config().dataDir, relative);
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string contents(size, '\0');
    // A file that has become shorter since its size was taken fails here rather than returning
    // padding.
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents)))
        return std::nullopt;
    return contents;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents)
{
    std::error_code error;
    // The error is not tested, because opening the file below fails too when the folder is
    // missing.
    fs::create_directories(fs::path(path).parent_path(), error);

    // It sits beside the target, so the rename stays within one folder and readers see the old
    // contents or the new, not half of them.
    const std::string temporary = path + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file.write(contents.data(), std::ssize(contents));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    file.close();
    if (file)
        fs::rename(temporary, path, error);
    if (file && !error)
        return true;

    fs::remove(temporary, error);
    LogError("Could not write {}", path);
    return false;
}

std::optional<std::string> LoadTextAsset(std::string_view name)
{
    const std::string path = ResourcePath(name);
    std::optional<std::string> text = ReadFile(path + ".txt");
    return text ? text : ReadFile(path + ".json");
}

} // namespace engine
