// The base of the table classes. One object of such a class is a row, and its fields are the columns, in order:
//
//     struct SoundTemplate : Table<SoundTemplate>
//     {
//         static constexpr std::string_view kName = "SoundTemplate";
//         using Table::Table;
//
//         std::string ClipPath = NextCell();
//         float Delay = NextCell();
//     };
//
// A table is parsed at its first lookup. A row never changes and stays valid to the end of the run.
#pragma once

#include "data/RowReader.h"
#include "engine/base/RunState.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <utility>

namespace larkspur
{

// Rows by key. Walking it gives (key, row) pairs in table order.
template <class Row>
class RowMap
{
public:
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    std::size_t size() const { return mEntries.size(); }

    const Row* Find(std::string_view key) const
    {
        const auto found = mByKey.find(key);
        return found == mByKey.end() ? nullptr : found->second;
    }

    void Add(const Row& row)
    {
        mEntries.emplace_back(row.key, &row);
        mByKey.emplace(row.key, &row);
    }

private:
    std::vector<std::pair<std::string_view, const Row*>> mEntries;
    std::map<std::string_view, const Row*> mByKey;
};

namespace table_detail
{
void LoadTexts();
std::vector<std::string> SplitRows(std::string_view text);
// Whether a row that has been read may be used; logs the reason if not.
bool AcceptRow(std::string_view table, const RowReader& reader, bool keyIsTaken);
} // namespace table_detail

template <class Row>
class Table
{
public:
    explicit Table(RowReader& reader) : key(reader.Key()), mReader(&reader) {}

    // The row whose key is the given texts or numbers joined with ":", or null.
    template <class... Keys>
    static const Row* Tem(const Keys&... keys)
    {
        static_assert(sizeof...(Keys) > 0, "a row is looked up by at least one key");
        std::string joined = Prefix(keys...);
        joined.pop_back();
        return Dic().Find(joined);
    }

    // The rows whose key is, or begins with, the given keys, in table order; without keys, all rows.
    template <class... Keys>
    static RowList<Row> Lis(const Keys&... keys)
    {
        const std::string prefix = Prefix(keys...);
        RowList<Row> rows;
        for (const auto& [rowKey, row] : Dic())
            if ((row->key + ':').starts_with(prefix))
                rows.push_back(row);
        return rows;
    }

    static const RowMap<Row>& Dic()
    {
        Serialize();
        return engine::RunState<State>().msData;
    }

    // The cells that could not be read and the references that lead nowhere. The game lives with them; the content
    // check does not.
    static const std::vector<std::string>& Flaws()
    {
        Serialize();
        return engine::RunState<State>().flaws;
    }

    // Replaces the table's text until the next ConfigManager::Reset.
    static void SetSerializeCsv(std::string csv)
    {
        table_detail::LoadTexts();
        State& state = engine::RunState<State>();
        state.sCSV = std::move(csv);
        state.sInitialized = false;
    }

    static void Serialize()
    {
        State& state = engine::RunState<State>();
        if (state.sInitialized)
            return;
        table_detail::LoadTexts();
        state.sInitialized = true;
        state.msData = {};
        state.flaws.clear();
        for (const std::string& text : table_detail::SplitRows(state.sCSV))
        {
            RowReader reader(text, state.flaws);
            const Row& row = state.everyRow.emplace_back(reader);
            if (table_detail::AcceptRow(Row::kName, reader, state.msData.Find(row.key) != nullptr))
                state.msData.Add(row);
        }
    }

    std::string key;

protected:
    // Becomes a value of the type of the field that it initialises.
    struct Cell
    {
        template <class T>
        operator T() const
        {
            T value{};
            reader.Read(value);
            return value;
        }

        RowReader& reader;
    };

    Cell NextCell() const { return {*mReader}; }

    template <class Other>
    static const Other* First(const RowList<Other>& rows)
    {
        return rows.empty() ? nullptr : rows.front();
    }

private:
    struct State
    {
        std::string sCSV;
        bool sInitialized = false;
        RowMap<Row> msData;
        std::vector<std::string> flaws;
        std::deque<Row> everyRow; // also those of earlier texts, which callers may still hold
    };

    template <class... Keys>
    static std::string Prefix(const Keys&... keys)
    {
        return (std::string() + ... + fmt::format("{}:", keys));
    }

    RowReader* mReader; // valid only while the row is being built
};

} // namespace larkspur
