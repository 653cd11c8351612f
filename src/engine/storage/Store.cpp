/*
 * Keeps all values in a map in memory and records the keys that changed, so that a save has just
 * those to write. Setters and deletions touch memory alone; EndFrame or an explicit Save hands the
 * map and the changed keys to the file. All calls share one StoreState, and without an opened file
 * Save does nothing.
 */
#include "engine/storage/Store.h"

#include "engine/base/RunState.h"
#include "engine/storage/SaveFile.h"

#include <utility>

namespace engine
{
namespace
{

constexpr int kFramesBetweenRetries = 60;

struct StoreState
{
    StoreValues values;
    // Keys set or deleted since the last successful write. A deleted key is listed here but has no
    // entry in the values.
    SaveFile::Keys changed;
    std::unique_ptr<SaveFile> file;
    bool saving = true;
    bool checkpointRequested = false;
    int framesUntilRetry = 0;
};

StoreState& State()
{
    return RunState<StoreState>();
}

// Null for a missing key and, through get_if, for a value of another type. The pointer leads into
// the map, so use it before the entry changes.
template <class T>
const T* Find(std::string_view key)
{
    const StoreValues& values = State().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

} // namespace

int Store::GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback)
{
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

std::optional<StoreValue> Store::Get(std::string_view key)
{
    const StoreValues& values = State().values;
    const auto entry = values.find(key);
    if (entry == values.end())
        return std::nullopt;
    return entry->second;
}

void Store::Set(std::string_view key, StoreValue value)
{
    StoreState& state = State();
    const auto entry = state.values.find(key);
    // Variants of different types are never equal: replacing int 1 with float 1 is a change,
    // setting int 1 again is not.
    if (entry != state.values.end() && entry->second == value)
        return;

    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

bool Store::HasKey(std::string_view key)
{
    return State().values.contains(key);
}

void Store::DeleteKey(std::string_view key)
{
    StoreState& state = State();
    const auto entry = state.values.find(key);
    if (entry == state.values.end())
        return;

    // Recorded before the erase, since the key may be a view of the entry's own text.
    state.changed.emplace(key);
    state.values.erase(entry);
}

void Store::DeleteAll()
{
    StoreState& state = State();
    for (const auto& [key, value] : state.values)
        state.changed.insert(key);
    state.values.clear();
}

void Store::Save()
{
    StoreState& state = State();
    if (state.changed.empty() || !state.file || !state.saving)
        return;

    const bool written = state.file->Write(state.values, state.changed);
    // After a failure the changed keys stay, and EndFrame counts down 60 calls before it tries
    // again. A direct Save ignores the countdown.
    state.framesUntilRetry = written ? 0 : kFramesBetweenRetries;
    if (written)
        state.changed.clear();
}

void Store::StopSaving()
{
    State().saving = false;
}

void Store::Open(const std::filesystem::path& folder)
{
    StoreState& state = State();
    state.file = std::make_unique<SaveFile>(folder);
    state.values = state.file->Load();
}

void Store::EndFrame()
{
    StoreState& state = State();
    if (state.framesUntilRetry > 0)
        --state.framesUntilRetry;
    else
        Save();

    // Comes after Save so that the checkpoint covers this frame's commit. The exchange drops the
    // request even when there is no file or saving has stopped.
    if (std::exchange(state.checkpointRequested, false) && state.file && state.saving)
        state.file->Checkpoint();
}

void Store::RequestCheckpoint()
{
    State().checkpointRequested = true;
    // Ends a wait after a failed write, so that the next EndFrame saves before its checkpoint.
    State().framesUntilRetry = 0;
}

void Store::Close()
{
    RequestCheckpoint();
    EndFrame();
    State().file.reset();
}

} // namespace engine
