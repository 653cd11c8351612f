/*
 * Turns a text drawing of a level into its JSON layout. ReadLevel feeds the lines one by one to
 * ReadLine, which fills a single Level; rows go to the layer opened last, so a layer line must
 * come before its rows. PackLevel walks the grid only after ReadLevel has checked that every layer
 * is a full square.
 */
#include "Packers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace pack
{
namespace
{

using Json = nlohmann::ordered_json;

constexpr int kCellPitch = 108; // Canvas units.
constexpr int kDefaultFit = 7 * kCellPitch;
constexpr char kTile = 'o';
constexpr char kGap = '.';

struct Layer
{
    int line = 0;
    int offsetX = 0;
    int offsetY = 0;
    bool shiftsLeft = false;
    bool shiftsUp = false;
    std::vector<std::string> rows; // Top row first.
};

struct Level
{
    // Stays 0 until a size line is read, which ReadLevel takes as missing.
    int size = 0;
    int fit = kDefaultFit;
    std::vector<Layer> layers;
};

// False when the line means nothing.
bool ReadLine(const Line& line, Level& level)
{
    std::istringstream in(line.text);
    std::string word;
    if (!(in >> word))
        return true;
    if (word == "size")
        return in >> level.size && level.size > 0;
    if (word == "fit")
        return in >> level.fit && level.fit > 0;
    if (word == "layer")
    {
        Layer& layer = level.layers.emplace_back();
        layer.line = line.number;
        if (!(in >> layer.offsetX >> layer.offsetY))
            return false;
        while (in >> word)
        {
            if (word != "left" && word != "up")
                return false;
            (word == "left" ? layer.shiftsLeft : layer.shiftsUp) = true;
        }
        return true;
    }

    std::string row = line.text;
    // Blanks may space a row out: "o . o" is kept as "o.o".
    std::erase(row, ' ');
    if (level.layers.empty() || !std::ranges::all_of(row, [](char c) { return c == kTile || c == kGap; }))
        return false;
    level.layers.back().rows.push_back(row);
    return true;
}

Level ReadLevel(const Path& source)
{
    Level level;
    for (const Line& line : ReadLines(source))
    {
        if (!ReadLine(line, level))
            throw SourceError(source, line.number, fmt::format("cannot read \"{}\"", line.text));
    }
    if (level.size == 0 || level.layers.empty())
        throw SourceError(source, "needs a size and at least one layer");
    // One test serves both the number of rows and the length of each, which keeps the indexing in
    // PackLevel in range.
    const auto isFull = [&](const auto& range) { return std::ssize(range) == level.size; };
    for (const Layer& layer : level.layers)
    {
        if (!isFull(layer.rows) || !std::ranges::all_of(layer.rows, isFull))
            throw SourceError(source, layer.line, fmt::format("the layer is not {0} rows of {0} places", level.size));
    }
    return level;
}

double Extent(const std::vector<double>& cells)
{
    // Measures between the outermost positions, without a tile's own width: 1, 2 and 3.5 give 2.5
    // * 108 = 270, and a single tile gives 0.
    return cells.empty() ? 0 : (std::ranges::max(cells) - std::ranges::min(cells)) * kCellPitch;
}

} // namespace

void PackLevel(const Path& source, const Path& output)
{
    const Level level = ReadLevel(source);
    Json layers = Json::array();
    std::vector<double> xs, ys;
    for (const Layer& layer : level.layers)
    {
        Json places = Json::array();
        for (int y = level.size; y >= 1; --y)
        {
            for (int x = 1; x <= level.size; ++x)
            {
                // Rows are stored top first while y counts upwards: with a size of 7, y = 7 reads
                // row 0 and y = 1 reads row 6.
                if (layer.rows[level.size - y][x - 1] != kTile)
                    continue;
                // Offsets count half cells, so column 3 with an offsetX of 1 lies at 3.5. The
                // shifted values serve only the extents; each place keeps its whole x and y.
                xs.push_back(x + layer.offsetX / 2.0);
                ys.push_back(y + layer.offsetY / 2.0);
                // Taken after the push, so Ids start at 1 and run on from layer to layer.
                places.push_back({{"Id", xs.size()}, {"X", x}, {"Y", y}});
            }
        }
        layers.push_back({{"offsetX", layer.offsetX},
                          {"offsetY", layer.offsetY},
                          {"LayerX", layer.shiftsLeft ? 1 : 0},
                          {"LayerY", layer.shiftsUp ? 1 : 0},
                          {"IconDataList", places}});
    }
    const Json layout{
        {"TotalLayer", layers.size()}, {"TotalTypeNumber", 0}, // The level's row says how many kinds are dealt.
        {"ScaleRect", level.fit},      {"Size", level.size},   {"X", Extent(xs)}, {"Y", Extent(ys)},
        {"LayerInfoList", layers}};
    WriteFile(output, layout.dump());
}

} // namespace pack
