// The store's file on disk.
#pragma once

#include "engine/storage/FolderLock.h"
#include "engine/storage/SqliteDatabase.h"

#include <optional>
#include <set>

namespace engine
{

// The store's file on disk, and what is done when the disk or the file lets us down. No failure leaves this class:
// each is logged, and play goes on from memory.
class SaveFile
{
public:
    using Keys = std::set<std::string, std::less<>>;

    static constexpr const char* kFileName = "save.db";

    // Throws FolderInUseError when another copy of the game has the folder.
    explicit SaveFile(const std::filesystem::path& folder);

    // What was saved. A damaged file is moved aside and reads as empty.
    StoreValues Load();

    // Writes the changed keys in one transaction, removing those that have no value. False when nothing was written.
    bool Write(const StoreValues& values, const Keys& changed);

    void Checkpoint();

private:
    StoreValues LoadReadOnly();
    void WriteChanges(const StoreValues& values, const Keys& changed);
    void WriteEverything(const StoreValues& values);
    void MoveAside(const DatabaseError& damage);
    void GiveUp(std::string_view reason);

    std::filesystem::path mPath;
    FolderLock mLock;
    // Closed after any failure; the next write opens it anew and replaces its whole content.
    std::optional<SqliteDatabase> mDatabase;
    // A save that we could not read must not be replaced by a game that started from nothing.
    bool mUntouchable = false;
    bool mFailureLogged = false;
};

} // namespace engine
