/*
 * Starts with each place as its own partner, then swaps random pairs until fewer than two remain.
 */
#include "board/rules/Exchange.h"

#include "engine/time/Random.h"

#include <numeric>

namespace larkspur::rules
{

std::vector<int> ExchangePartners(int count)
{
    std::vector<int> partners(count);
    std::iota(partners.begin(), partners.end(), 0);

    std::vector<int> unpaired = partners;
    while (unpaired.size() >= 2)
    {
        const auto partner = unpaired.begin() + engine::Random::Range(1, static_cast<int>(unpaired.size()));
        std::swap(partners[unpaired.front()], partners[*partner]);
        // The partner goes first, since erasing the front would invalidate its iterator.
        unpaired.erase(partner);
        unpaired.erase(unpaired.begin());
    }
    return partners;
}

} // namespace larkspur::rules
