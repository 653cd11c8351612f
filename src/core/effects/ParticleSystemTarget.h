// Pulls the particles of the system on its object towards a target, the older the harder.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class ParticleSystemTarget : public Component
{
public:
    float Speed = 1;
    float SpeedSmoothness = 1; // the exponent on a particle's age
    Handle<GameObject> Target;

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
};

} // namespace larkspur
