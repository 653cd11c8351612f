/*
 * Wraps one SQLite connection and its table of keys and values, and turns failed result codes into
 * DatabaseError, whose flag tells damage from other trouble. Opening sets the connection up and,
 * for a writer, creates the table and prepares two statements that Put and Remove reuse. Callers
 * put their changes between Begin and Commit; closing the connection before Commit drops them.
 * Closing does not fold the log into the main file, so that is left to Checkpoint and SQLite's
 * automatic checkpoints.
 */
#include "engine/storage/SqliteDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace engine
{
namespace
{

// Checkpoints belong to scene changes; the automatic one only bounds the log during a very long scene.
constexpr const char* kWriterSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 4000;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
)";

// The path becomes a URI because the reader's options are passed as its query. A "?" or "#" in a
// folder name would end the path early and a "%" would start an escape, so "50%" is written as
// "50%25".
std::string FileUri(const std::filesystem::path& file)
{
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(file).string())
    {
        const bool reserved = letter == '%' || letter == '?' || letter == '#';
        uri += reserved ? fmt::format("%{:02X}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return uri;
}

// A reader on a read-only disk can neither take locks nor create the log that it expects to find.
const char* ReaderOptions(const std::filesystem::path& file)
{
    std::error_code ignored;
    // A log may hold commits that are not yet in the main file, so where there is one it must be
    // read too, without locks. Without a log the file can be opened as immutable.
    return std::filesystem::exists(file.string() + "-wal", ignored) ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1";
}

std::string ColumnText(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is fetched before its length, as SQLite advises, because fetching may convert the
    // value. Using the length keeps zero bytes inside the text. NULL becomes an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

StoreValue ColumnValue(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column))
    {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    // Put widens a float to a double, so narrowing it here gives back the same number.
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return ColumnText(row, column);
    }
}

} // namespace

void SqliteDatabase::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements, so they must be finalized
    // first.
    sqlite3_close(connection);
}

void SqliteDatabase::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access)
{
    // For a reader, mode=ro in the URI overrides the read-write and create flags passed below.
    const std::string uri = FileUri(file) + (access == Access::ReadOnly ? ReaderOptions(file) : "");
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed when Check throws, and Check needs it for the message.
    mConnection.reset(connection);
    Check(result);

    // Closing must leave a damaged file as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Keeps the log's index in memory, so that reading needs no room on the disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // A reader has no prepared statements, so Put and Remove need a connection opened for writing.
    if (access == Access::ReadOnly)
        return;

    Execute(kWriterSetUp);
    mPut = Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
    mRemove = Prepare("DELETE FROM entries WHERE key = ?");
}

StoreValues SqliteDatabase::ReadAll()
{
    // The check gives one row, "ok" or the first problem found. It runs before any entry is read,
    // so a damaged file yields an exception and not half of its values.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (Step(check) && ColumnText(check.get(), 0) != "ok")
        throw DatabaseError(ColumnText(check.get(), 0), true);

    StoreValues values;
    // A NULL would otherwise come back as an empty string.
    const Statement rows = Prepare("SELECT key, value FROM entries WHERE value IS NOT NULL");
    while (Step(rows))
        values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    return values;
}

void SqliteDatabase::Begin()
{
    // Takes the write lock at once, so a conflict shows here and not at the first change.
    Execute("BEGIN IMMEDIATE");
}

void SqliteDatabase::Put(std::string_view key, const StoreValue& value)
{
    BindText(mPut, 1, key);
    if (const int* whole = std::get_if<int>(&value))
        Check(sqlite3_bind_int(mPut.get(), 2, *whole));
    else if (const float* real = std::get_if<float>(&value))
        Check(sqlite3_bind_double(mPut.get(), 2, *real));
    else
        BindText(mPut, 2, std::get<std::string>(value));
    // The bound text is not copied, so the statement must run before the caller's strings can go
    // away.
    Step(mPut);
}

void SqliteDatabase::Remove(std::string_view key)
{
    BindText(mRemove, 1, key);
    Step(mRemove);
}

void SqliteDatabase::RemoveAll()
{
    Execute("DELETE FROM entries");
}

void SqliteDatabase::Commit()
{
    Execute("COMMIT");
}

void SqliteDatabase::Checkpoint()
{
    // Copies the log into the main file and cuts the log to zero length.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SqliteDatabase::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;

    // Our statements are fixed, so a plain SQL error means that the file's tables are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // The flag decides the fate of the file: on a full disk the result is SQLITE_FULL, which is
    // not damage, so SaveFile tries again later and does not move the save aside.
    throw DatabaseError(sqlite3_errmsg(mConnection.get()), damaged);
}

void SqliteDatabase::Execute(const char* sql)
{
    Check(sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr));
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool SqliteDatabase::Step(const Statement& statement)
{
    const int result = sqlite3_step(statement.get());
    Check(result);
    // Resetting at the end makes the statement ready for new bindings. If Check throws, this is
    // not reached, and SaveFile drops the whole connection.
    if (result == SQLITE_DONE)
        sqlite3_reset(statement.get());
    return result == SQLITE_ROW;
}

void SqliteDatabase::BindText(const Statement& statement, int position, std::string_view text)
{
    const char* letters = text.empty() ? "" : text.data(); // a null pointer would bind NULL
    // The length is passed along, so the view need not end in a zero byte.
    Check(sqlite3_bind_text64(statement.get(), position, letters, text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

} // namespace engine
