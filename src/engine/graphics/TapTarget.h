// Marks a component that handles pointer events. Its object takes taps over its whole rectangle.
#pragma once

namespace engine
{

class TapTarget
{
public:
    virtual ~TapTarget() = default;
};

} // namespace engine
