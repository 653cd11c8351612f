#include "board/FlightFrame.h"

namespace larkspur
{

void FlightFrame::OnStart()
{
    const Vec2 scale = Object().Parent()->Size() / Object().Size();
    Object().SetLocalScale(Vec3(scale, 1));
}

void FlightFrame::OnUpdate()
{
    const Vec3 upright = 1.0f / Object().LocalScale();
    for (GameObject* child : Object().Children())
        child->SetLocalScale(upright);
}

} // namespace larkspur
