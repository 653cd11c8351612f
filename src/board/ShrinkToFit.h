// Scales its object down where the parent leaves it too little room, as the board has on a short screen.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class ShrinkToFit : public Component
{
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float mFullScale = 1;
};

} // namespace larkspur
