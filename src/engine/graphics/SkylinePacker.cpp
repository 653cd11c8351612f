#include "engine/graphics/SkylinePacker.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine
{

SkylinePacker::SkylinePacker(glm::ivec2 size) : mSize(size), mSteps{{0, 0}} {}

std::optional<glm::ivec2> SkylinePacker::Place(int width, int height)
{
    auto bestFirst = mSteps.end();
    auto bestEnd = mSteps.end();
    int bestY = mSize.y - height + 1;
    for (auto first = mSteps.begin(); first != mSteps.end() && first->x + width <= mSize.x; ++first)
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
    const bool remainderShows = remainder.x < (bestEnd == mSteps.end() ? mSize.x : bestEnd->x);
    auto next = mSteps.erase(bestFirst, bestEnd);
    if (remainderShows)
        next = mSteps.insert(next, remainder);
    mSteps.insert(next, {x, bestY + height});
    return glm::ivec2(x, bestY);
}

void SkylinePacker::Grow(glm::ivec2 size)
{
    if (size.x > mSize.x && mSteps.back().y > 0)
        mSteps.push_back({mSize.x, 0});
    mSize = glm::max(mSize, size);
}

} // namespace engine
