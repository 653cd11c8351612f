/*
 * Keeps the store in an SQLite file and decides what each kind of failure leads to. A damaged file
 * is renamed and a new one begun; one that cannot be read for other reasons is left alone and
 * saving stops for this run; a failed write is made good by the next. An open mDatabase means that
 * changes can be added to the file, an empty one that the next Write replaces its content. Load
 * must therefore come before the first Write, which would otherwise clear an existing save.
 */
#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"

#include <fmt/core.h>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

// Hands the folder back so that the constructor can create it before FolderLock tries to open it.
const fs::path& Created(const fs::path& folder)
{
    std::error_code ignored; // the first write reports it
    fs::create_directories(folder, ignored);
    return folder;
}

bool Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// SQLite puts the write-ahead log next to the database: save.db has save.db-wal. The log can hold
// commits that the main file lacks, so the two belong together.
fs::path LogOf(const fs::path& file)
{
    return file.string() + "-wal";
}

fs::path UnusedDamagedName(const fs::path& file)
{
    for (int number = 1;; ++number)
    {
        const fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        // The log's name must be free as well, or a stray log would be taken for part of the
        // renamed save.
        if (!Exists(name) && !Exists(LogOf(name)))
            return name;
    }
}

} // namespace

SaveFile::SaveFile(const fs::path& folder) : mPath(folder / kFileName), mLock(Created(folder)) {}

StoreValues SaveFile::Load()
{
    // Opening would create the file, so without one nothing is opened until the first Write.
    if (!Exists(mPath))
        return {};

    try
    {
        return mDatabase.emplace(mPath, SqliteDatabase::Access::ReadWrite).ReadAll();
    }
    catch (const DatabaseError& error)
    {
        // The connection must be closed before the file is renamed or opened a second time.
        mDatabase.reset();
        if (!error.Damaged())
            return LoadReadOnly();
        MoveAside(error);
        return {};
    }
}

StoreValues SaveFile::LoadReadOnly()
{
    try
    {
        return SqliteDatabase(mPath, SqliteDatabase::Access::ReadOnly).ReadAll();
    }
    catch (const DatabaseError& error)
    {
        GiveUp(error.what());
        return {};
    }
}

bool SaveFile::Write(const StoreValues& values, const Keys& changed)
{
    if (mUntouchable)
        return false;

    try
    {
        if (mDatabase)
            WriteChanges(values, changed);
        else
            WriteEverything(values);
        // The next run of failures will be logged again, once.
        mFailureLogged = false;
        return true;
    }
    catch (const DatabaseError& error)
    {
        // Closing rolls back the open transaction. The keys of this failed call are not lost,
        // since the next Write stores all values.
        mDatabase.reset();
        if (error.Damaged())
            MoveAside(error);
        else if (!std::exchange(mFailureLogged, true))
            LogError("Cannot write the save {}: {}. Playing on, and trying again.", mPath.string(), error.what());
        return false;
    }
}

void SaveFile::WriteChanges(const StoreValues& values, const Keys& changed)
{
    mDatabase->Begin();
    for (const std::string& key : changed)
    {
        if (const auto entry = values.find(key); entry != values.end())
            mDatabase->Put(key, entry->second);
        else
            mDatabase->Remove(key);
    }
    mDatabase->Commit();
}

void SaveFile::WriteEverything(const StoreValues& values)
{
    Created(mPath.parent_path());
    mDatabase.emplace(mPath, SqliteDatabase::Access::ReadWrite);
    mDatabase->Begin();
    // The clearing shares a transaction with the new entries, so a failure halfway leaves the old
    // content in place.
    mDatabase->RemoveAll();
    for (const auto& [key, value] : values)
        mDatabase->Put(key, value);
    mDatabase->Commit();
}

void SaveFile::Checkpoint()
{
    if (!mDatabase)
        return;

    try
    {
        mDatabase->Checkpoint();
    }
    catch (const DatabaseError& error)
    {
        // Nothing is lost: the commits stay in the log.
        LogWarning("Cannot tidy the save {}: {}", mPath.string(), error.what());
    }
}

void SaveFile::MoveAside(const DatabaseError& damage)
{
    const fs::path aside = UnusedDamagedName(mPath);
    std::error_code failure;
    // The log goes first. If it cannot be moved, the save stays where it is; the other way round,
    // an old log could be left beside the new save.
    if (Exists(LogOf(mPath)))
        fs::rename(LogOf(mPath), LogOf(aside), failure);
    if (!failure)
        fs::rename(mPath, aside, failure);

    if (failure)
        GiveUp(fmt::format("it is damaged ({}) and cannot be moved aside ({})", damage.what(), failure.message()));
    else
        LogError("The save {} is damaged ({}). It was moved to {}, and a new one begins.", mPath.string(),
                 damage.what(), aside.string());
}

void SaveFile::GiveUp(std::string_view reason)
{
    // Nothing resets this, so each later Write returns false without touching the file.
    mUntouchable = true;
    LogError("Cannot read the save {}: {}. It is left as it is, and this run will not be saved.", mPath.string(),
             reason);
}

} // namespace engine
