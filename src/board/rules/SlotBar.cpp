/*
 * Finds where a tile enters the bar and which triple leaves it, relying on like kinds standing
 * together.
 */
#include "board/rules/SlotBar.h"

#include <algorithm>

namespace larkspur::rules
{

int InsertPosition(std::span<const int> bar, int kind)
{
    const auto last = std::find(bar.rbegin(), bar.rend(), kind);
    return static_cast<int>(last == bar.rend() ? std::ssize(bar) : bar.rend() - last);
}

int TriplePosition(std::span<const int> bar)
{
    for (int first = static_cast<int>(bar.size()) - kTriple; first >= 0; --first)
    {
        const bool beginsRun = first == 0 || bar[first - 1] != bar[first];
        // As like kinds are adjacent, equal first and third tiles prove a triple. In 2 5 5 5 5 the
        // answer is 1, not 2.
        if (beginsRun && bar[first + kTriple - 1] == bar[first])
            return first;
    }
    return kNoTriple;
}

bool IsJammed(std::span<const int> bar, int limit)
{
    return std::ssize(bar) >= limit && TriplePosition(bar) == kNoTriple;
}

} // namespace larkspur::rules
