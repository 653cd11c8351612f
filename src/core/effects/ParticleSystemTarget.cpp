/*
 * Moves each particle a share of its remaining way to the target on every update; without a target
 * or a particle system it does nothing.
 */
#include "core/effects/ParticleSystemTarget.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace larkspur
{

void ParticleSystemTarget::Describe(Fields& fields)
{
    fields("Speed", Speed);
    fields("SpeedSmoothness", SpeedSmoothness);
    fields("Target", Target);
}

void ParticleSystemTarget::OnUpdate()
{
    ParticleSystem* system = Object().Find<ParticleSystem>();
    if (!Target || !system)
        return;
    const Vec3 world = Target->Position();
    const Vec2 goal((system->SimulatesInWorldSpace() ? world : Object().WorldToLocal(world)) * Object().WorldScale());
    for (Particle& particle : system->Particles())
    {
        // At speed 1 and exponent 2, an age of 0.5 gives 0.25, a quarter of the remaining way; the
        // clamp below keeps larger pulls from overshooting.
        const float pull = std::pow(particle.age, SpeedSmoothness) * Speed;
        particle.position = Lerp(particle.position, goal, std::clamp(pull, 0.0f, 1.0f));
    }
}

} // namespace larkspur
