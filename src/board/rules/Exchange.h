// The remap tool's exchange of places.
#pragma once

#include <vector>

namespace larkspur::rules
{

// Pairs `count` places at random and gives each one's partner. With an odd count, one place is its own partner.
std::vector<int> ExchangePartners(int count);

} // namespace larkspur::rules
