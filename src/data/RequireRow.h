// The lookup for a key that has to have a row.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace larkspur
{

// Throws when the table has no such row.
template <class Row>
const Row& RequireRow(std::string_view key)
{
    const Row* row = Row::Tem(key);
    if (!row)
        throw std::runtime_error(fmt::format("{} has no row \"{}\"", Row::kName, key));
    return *row;
}

} // namespace larkspur
