// Hands out rectangles of a square, one after the other, each as near to the top edge as it fits.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace engine
{

class SkylinePacker
{
public:
    explicit SkylinePacker(int side = 0);

    // The top left corner of the rectangle; nothing when there is no room.
    std::optional<glm::ivec2> Place(int width, int height);

private:
    // From `x` to the next step, everything above `y` is taken.
    struct Step
    {
        int x;
        int y;
    };

    int mSide;
    std::vector<Step> mSteps;
};

} // namespace engine
