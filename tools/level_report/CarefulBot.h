// A player for measuring levels and for driving tests. It uses no tools, and remembers nothing from tap to tap.
#pragma once

#include "data/VedezeVevaData.h"

#include <vector>

namespace larkspur::bot
{

struct Tile
{
    MYVector2 at; // in half cells: rules::HalfCells
    int kind = 0;
    bool faceDown = false;
};

// A board between two taps.
struct Position
{
    std::vector<Tile> tiles;    // bottom layer first
    std::vector<int> bar;       // kinds; a complete triple counts as gone
    std::vector<int> goalKinds; // those still to be collected; empty where any triple counts
    int barLimit = 7;
};

// The indices of the tiles that nothing covers.
std::vector<int> FreeTiles(const Position& position);

// The index of the free tile that a careful player taps next; the board must not be empty. Such a player knows the
// kind of a tile only if it lies face up and at least half of it shows, digs for the triple that takes the fewest
// taps, and turns face-down tiles while the bar has room.
int ChooseTile(const Position& position);

} // namespace larkspur::bot
