#include "board/ShrinkToFit.h"

#include <algorithm>

namespace larkspur
{

void ShrinkToFit::OnStart()
{
    mFullScale = Object().LocalScale().x;
}

// In every frame, since the window can be resized.
void ShrinkToFit::OnUpdate()
{
    const Vec2 room = Object().Parent()->Size() / Object().Size();
    Object().SetLocalScale(std::min({mFullScale, room.x, room.y}));
}

} // namespace larkspur
