// The store's table in an SQLite file.
#pragma once

#include "engine/storage/StoreValue.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), mDamaged(damaged) {}

    // True when the file's content is at fault, false when the disk or the access rights are.
    bool Damaged() const { return mDamaged; }

private:
    bool mDamaged;
};

// One connection to the store's table of keys and values. Every failure is a DatabaseError.
class SqliteDatabase
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly,
    };

    SqliteDatabase(const std::filesystem::path& file, Access access);

    // Checks the file, then reads it whole.
    StoreValues ReadAll();

    // Closing the connection between Begin and Commit drops the changes.
    void Begin();
    void Put(std::string_view key, const StoreValue& value);
    void Remove(std::string_view key);
    void RemoveAll();
    void Commit();

    // Folds the write-ahead log into the file.
    void Checkpoint();

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    // True while there is a row to read.
    bool Step(const Statement& statement);
    void BindText(const Statement& statement, int position, std::string_view text);

    std::unique_ptr<sqlite3, Closer> mConnection;
    Statement mPut;
    Statement mRemove;
};

} // namespace engine
