/*
 * On every update, scales the frame by its parent's size over its own and gives its children the
 * inverse.
 */
#include "board/FlightFrame.h"

namespace larkspur
{

void FlightFrame::OnUpdate()
{
    // In a parent of 1080 by 2400, a frame of 1080 by 1920 gets the scale (1, 1.25, 1), and its
    // children get (1, 0.8, 1).
    const Vec3 stretch(Object().Parent()->Size() / Object().Size(), 1);
    Object().SetLocalScale(stretch);
    for (GameObject* child : Object().Children())
        child->SetLocalScale(1.0f / stretch);
}

} // namespace larkspur
