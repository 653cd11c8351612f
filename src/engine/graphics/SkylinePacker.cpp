#include "engine/graphics/SkylinePacker.h"

#include <algorithm>

namespace engine
{

SkylinePacker::SkylinePacker(int side) : mSide(side), mSteps{{0, 0}} {}

std::optional<glm::ivec2> SkylinePacker::Place(int width, int height)
{
    auto bestFirst = mSteps.end();
    auto bestEnd = mSteps.end();
    int bestY = mSide - height + 1;
    for (auto first = mSteps.begin(); first != mSteps.end() && first->x + width <= mSide; ++first)
    {
        int y = 0;
        auto end = first;
        for (; end != mSteps.end() && end->x < first->x + width; ++end)
            y = std::max(y, end->y);
        if (y < bestY)
        {
            bestFirst = first;
            bestEnd = end;
            bestY = y;
        }
    }
    if (bestFirst == mSteps.end())
        return std::nullopt;

    const int x = bestFirst->x;
    const Step remainder{x + width, std::prev(bestEnd)->y};
    const bool remainderShows = remainder.x < (bestEnd == mSteps.end() ? mSide : bestEnd->x);
    auto next = mSteps.erase(bestFirst, bestEnd);
    if (remainderShows)
        next = mSteps.insert(next, remainder);
    mSteps.insert(next, {x, bestY + height});
    return glm::ivec2(x, bestY);
}

} // namespace engine
