// Destroys its object after a while of game time.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class AutoDestory : public Component
{
public:
    float LifeTime = 1;     // seconds left
    bool StartLife = false; // they run only while this is set

    // Gives the object that many seconds from now.
    static void After(GameObject& object, float seconds);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
};

// An active copy of a template at a local position, which removes itself after that many seconds.
GameObject& SpawnEffect(std::string_view path, Handle<GameObject> parent, Vec3 localPosition, float seconds);

} // namespace larkspur
