// Where the tiles of a layout lie, and which of them cover which.
#pragma once

#include "data/VedezeVevaData.h"
#include "engine/base/Math.h"

#include <cstdlib>
#include <span>

namespace larkspur::rules
{

inline constexpr int kMaxLayers = 7;

// A place of the board that holds a tile.
struct TilePlace
{
    int layer = 0; // from 1 at the bottom; a layout's empty layers take no number
    int x = 0;     // from 1 at the left
    int y = 0;     // from 1 at the bottom
    int id = 0;    // unique on the board
    MYVector2 offset;
    engine::Vec2 centre{0}; // canvas units from the middle of the grid, before the grid is scaled to fit
};

// Whether the layer has a tile at that place.
bool Lists(const LayerInfo& layer, int x, int y);

// The layers of the layout that take a number, bottom first.
std::vector<const LayerInfo*> NumberedLayers(const VedezeVevaData& layout);

// Bottom layer first, and each layer from its top left. Places outside the grid and repeated ones are left out.
std::vector<TilePlace> PlacesOf(const VedezeVevaData& layout);

// The factor by which the grid shrinks to fit the layout's square; 1 when it fits as it is.
float FitScale(const VedezeVevaData& layout);

// A tile's position in half cells, which is all that the covering looks at.
inline MYVector2 HalfCells(int x, int y, MYVector2 layerOffset)
{
    return {2 * x + layerOffset.X, 2 * y + layerOffset.Y};
}

// Whether two positions in half cells are less than 0.71 cells apart: at most half a cell on either axis.
inline bool Overlap(MYVector2 a, MYVector2 b)
{
    return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
}

bool Covers(const TilePlace& upper, const TilePlace& lower);

// For each place, whether another of them covers it.
std::vector<bool> CoveredPlaces(std::span<const TilePlace> places);

} // namespace larkspur::rules
