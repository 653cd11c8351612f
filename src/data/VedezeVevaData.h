// The layout of a level: which places of a square grid hold a tile, layer by layer. Field names are the JSON keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur
{

// A layer's offset, in half cells.
struct MYVector2
{
    int X = 0;
    int Y = 0;
};

// Whether a layer takes the stacking shift to the left, and upwards.
struct MYBool
{
    bool XBool = false;
    bool YBool = false;
};

// A place of the grid.
struct ItemIconData
{
    int Id = 0;
    int X = 0; // from 1 at the left
    int Y = 0; // from 1 at the bottom

    bool operator==(const ItemIconData&) const = default;
};

struct LayerInfo
{
    int offsetX = 0; // half cells
    int offsetY = 0;
    int LayerX = 0; // 1 takes the stacking shift to the left
    int LayerY = 0; // 1 takes it upwards
    std::vector<ItemIconData> IconDataList;

    MYVector2 Offset() const { return {offsetX, offsetY}; }
    MYBool Shift() const { return {LayerX == 1, LayerY == 1}; }

    bool operator==(const LayerInfo&) const = default;
};

struct VedezeVevaData
{
    int TotalLayer = 0;
    int TotalTypeNumber = 0; // the editor's; the board goes by the level's row
    int ScaleRect = 0;       // side of the square that the grid must fit, in canvas units
    int Size = 0;            // side of the grid
    float X = 0;             // extent of the tiles, in canvas units
    float Y = 0;
    std::vector<LayerInfo> LayerInfoList; // bottom first

    // The packaged layout at a level row's LevelName. A missing or malformed one is logged, by name.
    static std::optional<VedezeVevaData> Load(std::string_view levelName);
    // The same for a text; `name` is only used in the error.
    static std::optional<VedezeVevaData> FromJson(std::string_view json, std::string_view name);
    std::string ToJson() const;

    void ClearData() { LayerInfoList.clear(); }

    bool operator==(const VedezeVevaData&) const = default;
};

} // namespace larkspur
