/*
 * Splits a row into cells and turns the next one into a value at each Read. All reads share one
 * position, so they must follow the column order. A cell that does not parse yields a default and
 * a flaw, but an empty cell yields the default silently.
 */
#include "data/RowReader.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace larkspur
{

namespace
{
constexpr std::string_view kCellSeparator = "%^%";
}

RowReader::RowReader(std::string_view text, std::vector<std::string>& flaws)
    : mCells(engine::Split(text, kCellSeparator)), mFlaws(flaws)
{
}

void RowReader::Read(std::string& text)
{
    text = Next();
}

void RowReader::Read(int& number)
{
    number = NumberOr(Next(), 0);
}

void RowReader::Read(float& number)
{
    const std::string_view cell = Next();
    const std::optional<float> parsed = engine::ParseNumber<float>(cell);
    if (!parsed)
        NoteFlaw(cell, "number");
    number = parsed.value_or(0);
}

void RowReader::Read(bool& isOn)
{
    const std::string word = engine::ToLower(engine::Trim(Next()));
    isOn = word == "true";
    if (!isOn && word != "false")
        NoteFlaw(word, "switch");
}

// Counts on past the last cell, which lets AcceptRow notice a short row.
std::string_view RowReader::Next()
{
    const std::size_t index = mNext++;
    return index < mCells.size() ? mCells[index] : std::string_view{};
}

std::vector<std::string> RowReader::NextKeys()
{
    std::vector<std::string> keys = engine::Split(Next(), ",");
    // "a,,b" gives a and b, and an empty cell gives no keys.
    std::erase(keys, "");
    return keys;
}

int RowReader::NumberOr(std::string_view cell, int fallback)
{
    const std::optional<int> parsed = engine::ParseNumber<int>(cell);
    if (!parsed)
        NoteFlaw(cell, "integer or member");
    return parsed.value_or(fallback);
}

void RowReader::NoteFlaw(std::string_view cell, std::string_view expected)
{
    // Next has already moved on, hence the minus 1; the key is cell 0.
    if (!cell.empty())
        mFlaws.push_back(fmt::format("row \"{}\", cell {}: \"{}\" is no {}", Key(), mNext - 1, cell, expected));
}

} // namespace larkspur
