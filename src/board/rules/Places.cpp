/*
 * Turns a layout into numbered places with ids and canvas positions, and finds which places lie
 * under others. Covering goes by layer and half cells alone, so the centres and the scale affect
 * only the picture.
 */
#include "board/rules/Places.h"

#include <algorithm>

namespace larkspur::rules
{
namespace
{

constexpr float kCellPitch = 108;
constexpr float kLayerShift = 13;

engine::Vec2 CentreOf(int x, int y, const LayerInfo& layer, int layersBelow, int gridSide)
{
    // The middle of the grid is zero: on a side of 7, cell 4 gives 4 - 8 / 2 = 0. Layer offsets
    // count half cells and are halved to match.
    const engine::Vec2 cells = engine::Vec2(x, y) - (gridSide + 1) / 2.0f;
    const engine::Vec2 offset = engine::Vec2(layer.offsetX, layer.offsetY) / 2.0f;
    const engine::Vec2 shift(-layer.LayerX * layersBelow, layer.LayerY * layersBelow);
    return (cells + offset) * kCellPitch + shift * kLayerShift;
}

} // namespace

bool Lists(const LayerInfo& layer, int x, int y)
{
    return std::ranges::any_of(layer.IconDataList,
                               [=](const ItemIconData& place) { return place.X == x && place.Y == y; });
}

std::vector<const LayerInfo*> NumberedLayers(const VedezeVevaData& layout)
{
    std::vector<const LayerInfo*> layers;
    for (const LayerInfo& layer : layout.LayerInfoList)
        if (!layer.IconDataList.empty())
            layers.push_back(&layer);
    return layers;
}

std::vector<TilePlace> PlacesOf(const VedezeVevaData& layout)
{
    const int side = layout.Size;
    std::vector<TilePlace> places;
    int below = 0;
    for (const LayerInfo* layer : NumberedLayers(layout))
    {
        // Walks the grid, not the layer's list, which fixes the order and takes each cell once at
        // most.
        for (int y = side; y >= 1; --y)
            for (int x = 1; x <= side; ++x)
                if (Lists(*layer, x, y))
                {
                    // On a side of 7, the bottom layer's ids run from 1 to 49, and the next layer
                    // starts at 50.
                    const int id = (below * side + side - y) * side + x;
                    places.push_back({below + 1, x, y, id, layer->Offset(), CentreOf(x, y, *layer, below, side)});
                }
        ++below;
    }
    return places;
}

float FitScale(const VedezeVevaData& layout)
{
    return std::min(1.0f, layout.ScaleRect / (kCellPitch * layout.Size));
}

bool Covers(const TilePlace& upper, const TilePlace& lower)
{
    // The strict comparison keeps a tile from covering itself or a neighbour in its own layer.
    return upper.layer > lower.layer &&
           Overlap(HalfCells(upper.x, upper.y, upper.offset), HalfCells(lower.x, lower.y, lower.offset));
}

std::vector<bool> CoveredPlaces(std::span<const TilePlace> places)
{
    std::vector<bool> covered;
    for (const TilePlace& lower : places)
        covered.push_back(std::ranges::any_of(places, [&](const TilePlace& upper) { return Covers(upper, lower); }));
    return covered;
}

} // namespace larkspur::rules
