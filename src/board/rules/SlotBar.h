// The order of the slot bar, given as its tiles' kinds from left to right. Like kinds always stand together.
#pragma once

#include <span>

namespace larkspur::rules
{

inline constexpr int kTriple = 3;
inline constexpr int kNoTriple = -1;

// Where a tile enters: behind the last of its kind, or else at the right end.
int InsertPosition(std::span<const int> bar, int kind);

// The first position of the rightmost kind that has three or more tiles, or kNoTriple.
int TriplePosition(std::span<const int> bar);

// Whether the level is lost with this bar: it has reached the limit, and no triple is about to leave.
bool IsJammed(std::span<const int> bar, int limit);

} // namespace larkspur::rules
