/*
 * Does the part of table loading that is the same for every row type: getting the texts, splitting
 * them and judging each row.
 */
#include "data/Table.h"

#include "data/ConfigManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace larkspur::table_detail
{

namespace
{
constexpr std::string_view kRowSeparator = "%-%\n";
}

void LoadTexts()
{
    ConfigManager::Initialize();
}

std::vector<std::string> SplitRows(std::string_view text)
{
    // An empty text means no rows, not one row with an empty key.
    if (text.empty())
        return {};
    return engine::Split(text, kRowSeparator);
}

bool AcceptRow(std::string_view table, const RowReader& reader, bool keyIsTaken)
{
    // Needs a row that is fully built, since CellsRead grows with each field. Surplus cells are
    // accepted.
    if (reader.CellCount() < reader.CellsRead())
    {
        engine::LogError("{}: row \"{}\" has {} of its {} cells", table, reader.Key(), reader.CellCount(),
                         reader.CellsRead());
        return false;
    }
    if (keyIsTaken)
        engine::LogError("{}: a second row has the key \"{}\"", table, reader.Key());
    return !keyIsTaken;
}

} // namespace larkspur::table_detail
