#pragma once

#include "data/Table.h"
#include "data/tables/StringTemplate.h"

namespace larkspur
{

// The text of a reminder.
struct MessageTemplate : Table<MessageTemplate>
{
    static constexpr std::string_view kName = "MessageTemplate";
    using Table::Table;

    RowList<StringTemplate> textList = NextCell();
    const StringTemplate* text = First(textList);
};

} // namespace larkspur
