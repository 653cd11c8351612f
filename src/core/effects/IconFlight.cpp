/*
 * Sends a stream of icons from one object to another. The sequence converts both places into the
 * layer's space once, then launches an icon per interval; each gets a random curve and flies by
 * its own ResFly component.
 */
#include "core/effects/IconFlight.h"

#include "core/KavoUtils.h"
#include "core/effects/CurveFlight.h"
#include "engine/time/Random.h"

namespace larkspur
{

namespace
{

constexpr float kIconInterval = 0.05f;
constexpr float kFlightTime = 2;
// The total lies between 1.5 and 2.5 on the flight's clock; an icon arrives sooner because it
// speeds up.
constexpr float kFlightTimeSpread = 0.5f;
// How far the middle of a curve may stray from its start. It mostly dips, as if the icons were spilled.
constexpr int kSwing = 230;
constexpr int kDip = 530;

void LaunchIcon(const IconFlight& flight, Vec3 start, Vec3 end)
{
    const int x = Random::Cosmetic::Range(-kSwing, kSwing);
    // The offset runs from -530 to about 230, so its middle is near -150, below the start.
    const int y = Random::Cosmetic::Range(-kDip, kSwing);
    const float time = kFlightTime + Random::Cosmetic::Range(-kFlightTimeSpread, kFlightTimeSpread);
    GameObject& icon = KavoUtils::Instantiate(flight.icon, flight.layer, start);
    icon.AddComponent<ResFly>().InitMeteor(start, start + Vec3(x, y, 0), end, time, flight.hasEffect);
}

} // namespace

Sequence FlyIcons(IconFlight flight)
{
    if (!flight.layer)
        flight.layer = flight.from->Parent();
    const Vec3 start = PositionIn(*flight.layer, *flight.from);
    const Vec3 end = PositionIn(*flight.layer, *flight.to) + flight.targetOffset;
    // The layer is tested again after each wait, as it may have been destroyed in the meantime.
    for (int i = 0; i < flight.count && flight.layer; ++i)
    {
        LaunchIcon(flight, start, end);
        co_await Seconds(kIconInterval);
    }
}

Vec3 PositionIn(const GameObject& space, const GameObject& object)
{
    return space.WorldToLocal(object.Position());
}

} // namespace larkspur
