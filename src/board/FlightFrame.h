// The space in which the meteors fly. Their end points are fixed numbers, so the frame is stretched until it
// fills its parent on any screen; whatever flies in it is stretched back, and keeps its shape.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class FlightFrame : public Component
{
protected:
    void OnUpdate() override;
};

} // namespace larkspur
