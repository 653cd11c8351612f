// Reads the cells of one table row, left to right, into whatever types its fields have.
#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <string_view>
#include <vector>

namespace larkspur
{

template <class Row>
using RowList = std::vector<const Row*>;

class RowReader
{
public:
    // What is wrong with a cell is added to `flaws`; the cell then reads as 0, false, None or a null row.
    RowReader(std::string_view text, std::vector<std::string>& flaws);

    const std::string& Key() const { return mCells.front(); }
    std::size_t CellCount() const { return mCells.size(); }
    // The key included. Above CellCount when the row is too short.
    std::size_t CellsRead() const { return mNext; }

    void Read(std::string& text);
    void Read(int& number);
    void Read(float& number);
    void Read(bool& isOn);

    template <engine::NamedEnum E>
    void Read(E& member)
    {
        const std::string_view cell = Next();
        const std::optional<E> named = engine::ParseEnum<E>(cell);
        member = named ? *named : static_cast<E>(NumberOr(cell, static_cast<int>(E::None)));
    }

    template <class Row>
    void Read(RowList<Row>& rows)
    {
        for (const std::string& key : NextKeys())
        {
            rows.push_back(Row::Tem(key));
            if (!rows.back())
                NoteFlaw(key, Row::kName);
        }
    }

private:
    std::string_view Next();
    std::vector<std::string> NextKeys();
    int NumberOr(std::string_view cell, int fallback);
    void NoteFlaw(std::string_view cell, std::string_view expected);

    std::vector<std::string> mCells;
    std::size_t mNext = 1;
    std::vector<std::string>& mFlaws;
};

} // namespace larkspur
