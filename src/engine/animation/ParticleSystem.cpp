/*
 * Emits, moves and draws the particles of all systems in the roster. Each Advance first moves the
 * living particles and then emits new ones, which therefore stay where they were born for that
 * step. Positions and velocities are kept in simulation space, which is the world when worldSpace
 * is set and the object's own space otherwise, and Draw chooses its transform to match. Restart
 * only resets the clock and counters; the setup that needs the object's place waits for the next
 * Advance.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Roster.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine
{
namespace
{

constexpr float kPrewarmStep = 1.0f / 20;

template <class T>
T Pick(const std::vector<T>& choices)
{
    // With no choices the result is a default value; for sprites that is null, and Draw skips such
    // particles.
    return choices.empty() ? T{} : choices[Random::Cosmetic::Range(0, static_cast<int>(choices.size()))];
}

template <class T>
T Factor(const Curve<T>& curve, float progress, T neutral)
{
    // An empty curve has no key to read, so it must not reach At.
    return curve.IsEmpty() ? neutral : curve.At(progress);
}

float ScaleOf(const Affine& transform)
{
    // The geometric mean of both axes: scales of 2 and 8 give 4. A mirrored transform has a
    // negative determinant, hence the absolute value.
    return std::sqrt(std::abs(transform.Determinant()));
}

// Takes the whole number out of `owed`.
int Collect(float& owed)
{
    // A debt of 2.7 yields 2 and keeps 0.7. One that rounding left just under a whole number is
    // rounded up, and the small negative remainder evens that out later.
    const float whole = std::floor(owed + kTimeTolerance);
    owed -= whole;
    return static_cast<int>(whole);
}

} // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().FindAllInTree<ParticleSystem>(Search::ActiveOnly))
        system->Restart();
}

void ParticleSystem::Stop()
{
    // Ends only the emission; particles that are already alive are left alone.
    for (ParticleSystem* system : Object().FindAllInTree<ParticleSystem>(Search::ActiveOnly))
        system->mEmitting = false;
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    mSettings.Describe(fields);
}

void ParticleSystem::UpdateAll()
{
    Roster<ParticleSystem>::ForEach([](ParticleSystem& system) {
        if (system.IsPlaying() && Time::Delta() > 0)
            system.Advance(Time::Delta());
    });
}

void ParticleSystem::OnEnable()
{
    Roster<ParticleSystem>::Add(*this);
    if (mSettings.autoplay)
        Restart();
}

void ParticleSystem::OnDisable()
{
    mEmitting = false;
    Clear();
}

void ParticleSystem::Restart()
{
    mEmitting = true;
    mFresh = true;
    mBurstDue = true;
    // The delay is counted up from below zero, and Emit spawns nothing until the clock has passed
    // 0.
    mTime = -mSettings.delay;
    mOwedByRate = 0;
    mOwedByTrail = 0;
}

void ParticleSystem::Advance(float seconds)
{
    const Affine toWorld = Object().LocalToWorld();
    const Affine toSimulation = mSettings.worldSpace ? toWorld : Affine{};

    // Only now has the code that made the effect put it in its place.
    if (std::exchange(mFresh, false))
    {
        // Keeps the way from the object's earlier place from counting as a trail.
        mLastOrigin = toWorld.origin;
        // Covers the longest possible life, so the system looks as if it had been running all
        // along: 2 seconds take about 40 steps. Emit moves the clock too, so the delay and
        // duration pass during these steps.
        for (float left = mSettings.prewarm ? mSettings.life.max : 0; left > 0; left -= kPrewarmStep)
        {
            Move(kPrewarmStep, toSimulation);
            Emit(kPrewarmStep, toSimulation, 0);
        }
    }
    Move(seconds, toSimulation);
    Emit(seconds, toSimulation, CountTrail(toWorld));
    // Updated last, because both CountTrail and Emit need the previous origin.
    mLastOrigin = toWorld.origin;
}

void ParticleSystem::Move(float seconds, const Affine& toSimulation)
{
    // In world space gravity takes on the object's scale but not its rotation, so it keeps its
    // direction when the object turns.
    const Vec2 fall = mSettings.gravity * ScaleOf(toSimulation) * seconds;
    // The exponential makes drag independent of the frame rate: two steps of 0.1 seconds keep as
    // much speed as one of 0.2.
    const float keptSpeed = std::exp(-mSettings.drag * seconds);
    for (Particle& particle : mParticles)
    {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::CountTrail(const Affine& toWorld)
{
    const float gap = mSettings.trail * ScaleOf(toWorld);
    // A gap of 0 means no trail and must not be divided by. With a gap of 10, a move of 25 owes
    // 2.5 particles, of which two come now. The cap keeps a long jump from owing more than the
    // limit in one frame.
    if (gap > 0)
        mOwedByTrail += std::min(glm::distance(mLastOrigin, toWorld.origin) / gap, static_cast<float>(mSettings.limit));
    return Collect(mOwedByTrail);
}

void ParticleSystem::Emit(float seconds, const Affine& toSimulation, int trailing)
{
    mTime += seconds;
    if (!mEmitting || mTime <= 0)
        return;

    // The burst comes once per cycle, in the first step after the delay.
    if (std::exchange(mBurstDue, false))
        for (int i = 0; i < mSettings.burst; ++i)
            Spawn(toSimulation);

    // Spread along the way since the last frame, so that a fast object leaves no gaps.
    mOwedByRate += mSettings.rate * seconds;
    // At a rate of 50, a step of 0.03 seconds owes 1.5 particles: one is spawned and 0.5 is
    // carried over.
    const int count = Collect(mOwedByRate) + trailing;
    for (int i = 1; i <= count; ++i)
    {
        Affine place = toSimulation;
        // Counting from 1 puts the last particle at the present origin: four of them lie at 1/4,
        // 1/2, 3/4 and the full way.
        if (mSettings.worldSpace)
            place.origin = Lerp(mLastOrigin, place.origin, static_cast<float>(i) / static_cast<float>(count));
        Spawn(place);
    }

    if (mTime < mSettings.duration - kTimeTolerance)
        return;
    // The excess goes into the next cycle to keep a loop in rhythm: 1.02 with a duration of 1
    // leaves 0.02. The tolerance above may let the clock in slightly early, hence the lower bound
    // of 0.
    mTime = std::max(mTime - mSettings.duration, 0.0f);
    mEmitting = mSettings.loop;
    mBurstDue = true;
}

void ParticleSystem::Spawn(const Affine& toSimulation)
{
    // At the limit new particles are dropped; old ones are not replaced.
    if (std::ssize(mParticles) >= mSettings.limit)
        return;

    const Vec2 point = mSettings.shape.DrawPoint();
    // The exact center has no outward direction, so such a particle draws one from the settings.
    const bool radial = mSettings.outward && point != Vec2(0);
    const float angle = radial ? std::atan2(point.y, point.x) : mSettings.direction.Draw() * kRadiansPerDegree;
    // The lower bound on the lifetime keeps Draw from dividing by zero.
    mParticles.push_back({
        .position = toSimulation.Apply(point),
        .velocity = toSimulation.ApplyToVector(Vec2(std::cos(angle), std::sin(angle)) * mSettings.speed.Draw()),
        .size = mSettings.size.Draw() * ScaleOf(toSimulation),
        .rotation = mSettings.rotation.Draw(),
        .spin = mSettings.spin.Draw(),
        .lifetime = std::max(mSettings.life.Draw(), kTimeTolerance),
        .color = Pick(mSettings.colors),
        .sprite = Pick(mSettings.sprites),
    });
}

void ParticleSystem::Draw(Painter& painter)
{
    mMesh.Clear();
    for (const Particle& particle : mParticles)
    {
        if (!particle.sprite)
            continue;
        const float progress = particle.age / particle.lifetime;
        const float width = particle.size * Factor(mSettings.sizeOverLife, progress, 1.0f);
        Color color = particle.color * Factor(mSettings.colorOverLife, progress, Color{});
        color.a *= std::clamp(Factor(mSettings.alphaOverLife, progress, 1.0f), 0.0f, 1.0f);
        if (width <= 0 || color.a <= 0)
            continue;

        const Vec2 native = particle.sprite->Size();
        const float heading = mSettings.align ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
        // The size sets the width and the height follows the sprite's proportions: 64 by 32 at a
        // width of 32 is drawn 32 by 16. The heading is in radians and the rotation in degrees,
        // hence the division.
        mMesh.AddSprite(*particle.sprite, particle.position, native * (width / native.x),
                        particle.rotation + heading / kRadiansPerDegree, color);
    }
    painter.Draw(mMesh, mSettings.worldSpace ? Affine{} : painter.ObjectToWorld(),
                 {.shading = mSettings.additive ? Shading::Additive : Shading::Normal});
}

} // namespace engine
