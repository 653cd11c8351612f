// Emits and draws particles as its element in a template describes (see docs/templates.md).
#pragma once

#include "engine/animation/EmitterSettings.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

#include <span>

namespace engine
{

struct Particle
{
    // In the space of the simulation: the object's own, or the world.
    Vec2 position{0};
    Vec2 velocity{0};
    float size = 0;
    float rotation = 0; // degrees
    float spin = 0;     // degrees a second
    float age = 0;      // seconds
    float lifetime = 0;
    Color color;
    const Sprite* sprite = nullptr;
};

// It plays from the beginning whenever its object is activated, unless its template says otherwise.
class ParticleSystem : public Renderer
{
public:
    // These two reach the systems on the active objects below this one as well. Stopping lets particles live on.
    void Play();
    void Stop();
    void Clear() { mParticles.clear(); }
    // While it emits or has particles.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    bool SimulatesInWorldSpace() const { return mSettings.worldSpace; }

    // The live particles, which code may change.
    std::span<Particle> Particles() { return mParticles; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    // The particles' phase of a frame.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void Advance(float seconds);
    void Move(float seconds, const Affine& toSimulation);
    void Emit(float seconds, const Affine& toSimulation, int trailing);
    int CountTrail(const Affine& toWorld);
    void Spawn(const Affine& toSimulation);

    EmitterSettings mSettings;
    std::vector<Particle> mParticles;
    bool mEmitting = false;
    bool mFresh = false; // nothing has been simulated since the start
    bool mBurstDue = false;
    float mTime = 0; // into the current round; negative during the delay
    // The fractions of a particle that time and travel have built up.
    float mOwedByRate = 0;
    float mOwedByTrail = 0;
    Vec2 mLastOrigin{0}; // in the world
    Mesh mMesh;
};

} // namespace engine
