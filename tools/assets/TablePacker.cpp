/*
 * Joins tab-separated sources into one table with separators of its own. Sources are read in the
 * given order under one common header, and mOrigins remembers the place and source of each key's
 * row, so that a variant can replace it while other repeats are refused. Columns are dropped only
 * after all the reading, because rows are checked against the full header.
 */
#include "Packers.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace pack
{
namespace
{

constexpr std::string_view kCellSeparator = "%^%";
constexpr std::string_view kRowSeparator = "%-%\n";

using Row = std::vector<std::string>;

class Table
{
public:
    explicit Table(std::span<const Path> sources)
    {
        for (const Path& source : sources)
            Read(source);
    }

    // Drops all columns but the key and the one with this heading; false when there is none.
    bool KeepColumn(const std::string& heading)
    {
        const auto column = std::ranges::find(mHeader, heading);
        if (column == mHeader.end())
            return false;
        // Add has made each row as long as the header, so the index fits. mHeader is not narrowed
        // along with the rows, so this may run only once, after the reading.
        for (Row& row : mRows)
            row = {row.front(), row[column - mHeader.begin()]};
        return true;
    }

    void Write(const Path& output) const
    {
        // The header is left out, and separators stand only between cells and rows, with none
        // after the last.
        std::vector<std::string> rows;
        for (const Row& row : mRows)
            rows.push_back(fmt::to_string(fmt::join(row, kCellSeparator)));
        WriteFile(output, fmt::to_string(fmt::join(rows, kRowSeparator)));
    }

private:
    struct Origin
    {
        size_t index;
        Path source;
    };

    void Read(const Path& source)
    {
        const std::vector<Line> lines = ReadLines(source);
        if (lines.empty())
            throw SourceError(source, "has no header row");
        const Row header = Split(lines.front().text, '\t');
        // The first source sets the header, and the others must repeat it cell for cell.
        if (mHeader.empty())
            mHeader = header;
        if (header != mHeader)
            throw SourceError(source, lines.front().number,
                              fmt::format("the header must be: {}", fmt::join(mHeader, " ")));
        for (const Line& line : std::span(lines).subspan(1))
            Add(source, line);
    }

    void Add(const Path& source, const Line& line)
    {
        Row row = Split(line.text, '\t');
        const std::string key = row.front();
        const auto fault = [&](std::string_view problem) {
            return SourceError(source, line.number, fmt::format("row \"{}\" {}", key, problem));
        };
        if (row.size() != mHeader.size())
            throw fault(fmt::format("has {} cells, the header {}", row.size(), mHeader.size()));
        if (line.text.find(kCellSeparator) != std::string::npos)
            throw fault(fmt::format("holds the cell separator {}", kCellSeparator));

        // The size is the index that a new row is about to get. For a known key nothing is
        // inserted, and `entry` leads to the earlier origin.
        const auto [entry, isNew] = mOrigins.try_emplace(key, Origin{mRows.size(), source});
        if (isNew)
        {
            mRows.push_back(std::move(row));
            return;
        }
        Origin& origin = entry->second;
        const bool isVariant = source.filename().string().find('@') != std::string::npos;
        // A variant may replace rows of other sources, even of an earlier variant, but may not
        // repeat a key of its own.
        if (!isVariant || origin.source == source)
            throw fault(fmt::format("is already in {}", origin.source.string()));
        // The row keeps its place, so the output follows the order in which keys first appeared.
        mRows[origin.index] = std::move(row);
        origin.source = source;
    }

    Row mHeader;
    std::vector<Row> mRows;
    std::map<std::string, Origin> mOrigins;
};

} // namespace

void PackTable(std::span<const Path> sources, const Path& output)
{
    Table(sources).Write(output);
}

void PackTexts(std::span<const Path> sources, const std::string& language, const Path& output)
{
    Table table(sources);
    // Checked before writing, so an unknown language leaves the output untouched.
    if (!table.KeepColumn(language))
        throw SourceError(sources.front(), fmt::format("has no column \"{}\"", language));
    table.Write(output);
}

} // namespace pack
