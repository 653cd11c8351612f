// The player's saved state.
#pragma once

#include "engine/storage/StoreValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The saved state: integers, floats and texts by key. Reads come from memory. All the writes of a frame reach the
// disk together, so a process killed at any moment leaves the state of some whole frame or explicit Save.
class Store
{
public:
    // A key that is missing, or holds a value of another type, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // A value of whatever type, for tools.
    static std::optional<StoreValue> Get(std::string_view key);
    static void Set(std::string_view key, StoreValue value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits now, without waiting for the end of the frame.
    static void Save();

    // From now to the end of the run, changes stay in memory, those not yet committed included.
    static void StopSaving();

    // The engine's side.

    // Loads the folder's save. Throws FolderInUseError. A store that was never opened works from memory.
    static void Open(const std::filesystem::path& folder);
    // Commits the frame's writes.
    static void EndFrame();
    // Has this frame's commit made safe from a power cut too. That takes milliseconds: meant for scene changes.
    static void RequestCheckpoint();
    // The run's last commit.
    static void Close();
};

} // namespace engine
