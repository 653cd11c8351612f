/*
 * Reads and writes text and binary files, and builds the paths of packed and temporary assets.
 * Text goes out with a byte order mark and loses it again on loading, while asset bytes pass
 * unchanged. Both directions go through Write and Read, which turn failures into exceptions. A
 * temporary asset is written by name and type, found again through GetStreamingAssetsTempAssetURI,
 * and read by that full path.
 */
#include "core/utilities/XFile.h"

#include "engine/app/EngineConfig.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <stdexcept>

namespace larkspur::XFile
{

using namespace engine;

namespace
{

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTempFolder = "TempAssets/";

void Write(const std::string& path, std::string_view contents)
{
    if (!WriteFileAtomically(path, contents))
        throw std::runtime_error(fmt::format("Could not write {}", path));
}

std::optional<std::string> Read(const std::string& path)
{
    std::optional<std::string> contents = ReadFile(path);
    // A missing file is an ordinary, empty result. One that exists but cannot be read throws, so
    // that callers do not mistake it for missing.
    if (!contents && FileExists(path))
        throw std::runtime_error(fmt::format("Could not read {}", path));
    return contents;
}

void CreateTextFile(const std::string& path, std::string_view data)
{
    Write(path, std::string(kByteOrderMark).append(data));
}

// A name that is absolute, of a type without a folder, replaces the root.
std::string AssetPath(const std::filesystem::path& root, std::string_view fileName, EStreamingAssetType type)
{
    // The folder names end in a slash, so the name can simply be appended: "Bundle/" and "a.bin"
    // give "Bundle/a.bin" under the root.
    return root / std::string(GetStreamingAssetTypeFolder(type)).append(fileName);
}

} // namespace

void CreatePersisitentFile(std::string_view fileName, std::string_view data)
{
    CreateFileAtPath(DataPath(fileName), data);
}

void CreateFileAtPath(const std::string& path, std::string_view data)
{
    LogInfo("Path:{}", path);
    CreateTextFile(path, data);
}

std::string LoadPersisitentFile(std::string_view fileName)
{
    const std::string path = DataPath(fileName);
    LogInfo("{}", path);
    return LoadTextFile(path);
}

std::string LoadTextFile(const std::string& FileFullName)
{
    // A missing file loads as an empty text, just as an empty file does.
    const std::string text = Read(FileFullName).value_or("");
    // Files without the mark are returned whole, so texts from other tools load too.
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

void MakeDir(const std::string& path)
{
    // Creates missing parents as well, accepts a folder that already exists, and throws on
    // failure.
    std::filesystem::create_directories(path);
}

std::string_view GetStreamingAssetTypeFolder(EStreamingAssetType type)
{
    switch (type)
    {
    case EStreamingAssetType::AssetBundle: return "Bundle/";
    case EStreamingAssetType::Datasheet: return "GameConfig/";
    case EStreamingAssetType::Lua: return "LuaRoot/";
    case EStreamingAssetType::LocalizationText: return "Localization/";
    }
    // A type without a case has no folder, so its files lie directly under the root.
    return "";
}

std::string GetAssetURI(std::string_view fileName, EStreamingAssetType type)
{
    // The form Android uses for a file inside a package: the archive, an exclamation mark, and
    // then the path within it.
    return "jar:file://" + AssetPath(Config().resourceDir + "!/assets/", fileName, type);
}

void CreateStreamingAssetsTempFile(std::string_view fileName, std::span<const std::uint8_t> data,
                                   EStreamingAssetType type)
{
    // The folder and type must match those in GetStreamingAssetsTempAssetURI, or the file would
    // not be found again.
    const std::string path = fmt::format("{}/{}{}", DataPath(kTempFolder), GetStreamingAssetTypeFolder(type), fileName);
    LogInfo("CreateStreamingAssetsTempFile fullFilePath :{}", path);
    Write(path, std::string(data.begin(), data.end()));
}

std::string GetStreamingAssetsTempAssetURI(std::string_view fileName, EStreamingAssetType type)
{
    // A plain path without a scheme, which StreamingAssetsTempAssetFileDirectRead can take as it
    // is.
    return AssetPath(DataPath(kTempFolder), fileName, type);
}

std::optional<std::vector<std::uint8_t>> StreamingAssetsTempAssetFileDirectRead(const std::string& fileName)
{
    LogInfo("StreamingAssetsTempAssetFileDirectRead :{}", fileName);
    const std::optional<std::string> contents = Read(fileName);
    // No value means that there is no such file, whereas an empty file gives an empty vector.
    if (!contents)
        return std::nullopt;
    return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

} // namespace larkspur::XFile
