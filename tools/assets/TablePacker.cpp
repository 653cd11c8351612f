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

    /// Drops all columns but the key and the one with this heading; false when there is none.
    bool KeepColumn(const std::string& heading)
    {
        const auto column = std::ranges::find(m_header, heading);
        if (column == m_header.end())
            return false;
        for (Row& row : m_rows)
            row = {row.front(), row[column - m_header.begin()]};
        return true;
    }

    void Write(const Path& output) const
    {
        std::vector<std::string> rows;
        for (const Row& row : m_rows)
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
        if (m_header.empty())
            m_header = header;
        if (header != m_header)
            throw SourceError(source, lines.front().number,
                              fmt::format("the header must be: {}", fmt::join(m_header, " ")));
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
        if (row.size() != m_header.size())
            throw fault(fmt::format("has {} cells, the header {}", row.size(), m_header.size()));
        if (line.text.find(kCellSeparator) != std::string::npos)
            throw fault(fmt::format("holds the cell separator {}", kCellSeparator));

        const auto [entry, isNew] = m_origins.try_emplace(key, Origin{m_rows.size(), source});
        if (isNew)
        {
            m_rows.push_back(std::move(row));
            return;
        }
        Origin& origin = entry->second;
        const bool isVariant = source.filename().string().find('@') != std::string::npos;
        if (!isVariant || origin.source == source)
            throw fault(fmt::format("is already in {}", origin.source.string()));
        m_rows[origin.index] = std::move(row);
        origin.source = source;
    }

    Row m_header;
    std::vector<Row> m_rows;
    std::map<std::string, Origin> m_origins;
};

} // namespace

void PackTable(std::span<const Path> sources, const Path& output)
{
    Table(sources).Write(output);
}

void PackTexts(std::span<const Path> sources, const std::string& language, const Path& output)
{
    Table table(sources);
    if (!table.KeepColumn(language))
        throw SourceError(sources.front(), fmt::format("has no column \"{}\"", language));
    table.Write(output);
}

} // namespace pack
