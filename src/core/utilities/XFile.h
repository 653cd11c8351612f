// Whole files in the player's data folder and elsewhere. Texts are UTF-8, written with a byte-order mark and read
// without it. Writing creates the folder first; a file that cannot be written, or is there and cannot be read, throws.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur::XFile
{

enum class EStreamingAssetType
{
    AssetBundle,
    Datasheet,
    Lua,
    LocalizationText,
};

void CreatePersisitentFile(std::string_view fileName, std::string_view data);
void CreateFileAtPath(const std::string& path, std::string_view data);
// A missing file reads as empty.
std::string LoadPersisitentFile(std::string_view fileName);
std::string LoadTextFile(const std::string& FileFullName);
void MakeDir(const std::string& path);

std::string_view GetStreamingAssetTypeFolder(EStreamingAssetType type);
// An address inside the installed package.
std::string GetAssetURI(std::string_view fileName, EStreamingAssetType type);

// Copies of assets in the data folder: writing one, its path, and reading the file at such a path.
void CreateStreamingAssetsTempFile(std::string_view fileName, std::span<const std::uint8_t> data,
                                   EStreamingAssetType type);
std::string GetStreamingAssetsTempAssetURI(std::string_view fileName, EStreamingAssetType type);
std::optional<std::vector<std::uint8_t>> StreamingAssetsTempAssetFileDirectRead(const std::string& fileName);

} // namespace larkspur::XFile
