#pragma once

#include "data/Table.h"

namespace larkspur
{

// A text in the language of the run. Keys are "@" and a number.
struct StringTemplate : Table<StringTemplate>
{
    static constexpr std::string_view kName = "StringTemplate";
    using Table::Table;

    std::string text = NextCell(); // May hold "{0}", and a backslash and "n" for a line break.
};

} // namespace larkspur
