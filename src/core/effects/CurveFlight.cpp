/*
 * Moves objects along a quadratic curve from a start to an end. Launch stores the curve and sets
 * the flight going; each update advances the flight's clock by the frame time multiplied by
 * NextSpeed, and places the object by the share of the total time that has passed. At the end, the
 * derived class's Arrive plays the effects and sets the timer that removes the object.
 */
#include "core/effects/CurveFlight.h"

#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace larkspur
{

namespace
{

// A total time of 2 is used up after 2 / 5 = 0.4 s.
constexpr float kMeteorSpeed = 5;
constexpr float kMeteorTrailSeconds = 4;
constexpr float kMeteorBreakSeconds = 0.5f;
constexpr Vec3 kMeteorBreakOffset{0, -10, 0};

constexpr float kSpeedGainPerFrame = 0.08f;
constexpr std::string_view kArrivalSound = "2003";
constexpr float kArrivalBurstSeconds = 1;
constexpr float kLandedIconSeconds = 0.2f;

} // namespace

Vec3 XOffsetFly::BezierFly(Vec3 p0, Vec3 p1, Vec3 p2, float timePercent)
{
    const float t = timePercent;
    const float u = 1 - t;
    // The weights add up to 1: halfway they are 0.25, 0.5 and 0.25, so the curve is drawn towards
    // p1 without passing through it.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

void CurveFlight::Launch(Vec3 start, Vec3 middle, Vec3 end, float totalTime)
{
    Object().SetLocalPosition(start);
    Object().SetActive(true);
    StartPoint = start;
    MiddlePos = middle;
    EndPoint = end;
    TotalTime = totalTime;
    StartMove = true;
    ReachTarget = false;
}

void CurveFlight::OnUpdate()
{
    if (!StartMove || ReachTarget)
        return;
    BulletFlyStartTime += Time::Delta() * NextSpeed();
    // A total time of 0 fails this test at once and so never reaches the division.
    if (BulletFlyStartTime < TotalTime)
    {
        Object().SetLocalPosition(
            XOffsetFly::BezierFly(StartPoint, MiddlePos, EndPoint, BulletFlyStartTime / TotalTime));
        return;
    }
    // The clock may have run past the total, so the end is set exactly instead of being computed
    // from the curve.
    Object().SetLocalPosition(EndPoint);
    StartMove = false;
    ReachTarget = true;
    Arrive();
}

void MeteorFly::Describe(Fields& fields)
{
    fields("Obj_List", Obj_List);
}

void MeteorFly::InitMeteor(Vec3 startpos, Vec3 middlepos, Vec3 endpos, float totaltime, bool isSpecial, bool /*isBoom*/)
{
    IsSpecial = isSpecial;
    Launch(startpos, middlepos, endpos, totaltime);
}

float MeteorFly::NextSpeed()
{
    return kMeteorSpeed;
}

void MeteorFly::Arrive()
{
    AutoDestory::After(Object(), IsSpecial ? 0 : kMeteorTrailSeconds);
    for (const Handle<GameObject>& part : Obj_List)
        if (part)
            part->SetActive(false);
    if (!IsSpecial)
        SpawnEffect("Effect/meteorbreak", Object().Parent(), Object().LocalPosition() + kMeteorBreakOffset,
                    kMeteorBreakSeconds);
}

void ResFly::InitMeteor(Vec3 startpos, Vec3 middlepos, Vec3 endpos, float totaltime, bool hasEffect)
{
    HasEffect = hasEffect;
    Launch(startpos, middlepos, endpos, totaltime);
}

float ResFly::NextSpeed()
{
    // Returns the old speed and stores the next: 1, 1.08, 1.16 and so on. The gain is per frame,
    // so a higher frame rate shortens the flight.
    return std::exchange(addSpeed, addSpeed + kSpeedGainPerFrame);
}

void ResFly::Arrive()
{
    GameManager::PlaySoundEffect(kArrivalSound);
    AutoDestory::After(Object(), kLandedIconSeconds);
    // The burst lasts 1 s and the icon only 0.2 s more, so it hangs on the icon's parent to
    // outlive it.
    if (HasEffect)
        SpawnEffect("Effect/shineboom", Object().Parent(), Object().LocalPosition(), kArrivalBurstSeconds);
}

} // namespace larkspur
