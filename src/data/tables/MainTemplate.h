#pragma once

#include "data/Table.h"
#include "data/tables/OrlaineTemplate.h"

namespace larkspur
{

// Leads from a channel to its game parameters.
struct MainTemplate : Table<MainTemplate>
{
    static constexpr std::string_view kName = "MainTemplate";
    using Table::Table;

    RowList<OrlaineTemplate> OrlaineParaList = NextCell();
    const OrlaineTemplate* OrlainePara = First(OrlaineParaList);
};

} // namespace larkspur
