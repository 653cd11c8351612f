/*
 * Counts an object's remaining seconds down each update and destroys it once they fall below zero.
 */
#include "core/effects/AutoDestory.h"

#include "core/KavoUtils.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace larkspur
{

void AutoDestory::After(GameObject& object, float seconds)
{
    // An existing timer is reused, so a second call replaces the time left instead of adding a
    // rival countdown.
    AutoDestory& timer = object.GetOrAdd<AutoDestory>();
    timer.LifeTime = seconds;
    timer.StartLife = true;
}

void AutoDestory::Describe(Fields& fields)
{
    fields("LifeTime", LifeTime);
    fields("StartLife", StartLife);
}

void AutoDestory::OnUpdate()
{
    if (!StartLife)
        return;
    LifeTime -= Time::Delta();
    // Zero itself does not count: a timer set to 0 seconds ends at its first update with a
    // positive frame time.
    if (LifeTime < 0)
        Object().Destroy();
}

GameObject& SpawnEffect(std::string_view path, Handle<GameObject> parent, Vec3 localPosition, float seconds)
{
    GameObject& effect = KavoUtils::Instantiate(path, parent, localPosition);
    effect.SetActive(true);
    AutoDestory::After(effect, seconds);
    return effect;
}

} // namespace larkspur
