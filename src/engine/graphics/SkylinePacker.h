// Hands out rectangles of a larger one, one after the other, each as near to the top edge as it fits.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace engine
{

class SkylinePacker
{
public:
    explicit SkylinePacker(glm::ivec2 size = {0, 0});

    // The top left corner of the rectangle; nothing when there is no room.
    std::optional<glm::ivec2> Place(int width, int height);
    // Widens or heightens the area. What has been handed out stays where it is.
    void Grow(glm::ivec2 size);

private:
    // From `x` to the next step, everything above `y` is taken.
    struct Step
    {
        int x;
        int y;
    };

    glm::ivec2 mSize;
    std::vector<Step> mSteps;
};

} // namespace engine
