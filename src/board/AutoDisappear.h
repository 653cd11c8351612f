// Shrinks a removed tile to nothing, and then destroys it.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class AutoDisappear : public Component
{
protected:
    void OnStart() override;
};

} // namespace larkspur
