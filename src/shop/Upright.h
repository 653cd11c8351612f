// Keeps its object level while the parent turns, like a cabin on a big wheel.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class Upright : public Component
{
protected:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override { Object().SetRotation(0); }
};

} // namespace larkspur
