#include "board/ShrinkToFit.h"

#include <algorithm>

namespace larkspur
{

void ShrinkToFit::OnStart()
{
    const Vec2 room = Object().Parent()->Size() / Object().Size();
    Object().SetLocalScale(std::min({Object().LocalScale().x, room.x, room.y}));
}

} // namespace larkspur
