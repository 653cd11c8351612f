// Objects that fly along a curve through their parent's space.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class XOffsetFly
{
public:
    // A point of the quadratic Bezier curve; the parameter is not clamped.
    static Vec3 BezierFly(Vec3 p0, Vec3 p1, Vec3 p2, float timePercent);
};

class CurveFlight : public Component
{
public:
    bool StartMove = false;
    bool ReachTarget = false;

protected:
    // Puts the object at the start and activates it.
    void Launch(Vec3 start, Vec3 middle, Vec3 end, float totalTime);
    // How fast the flight's clock runs; asked once a frame.
    virtual float NextSpeed() = 0;
    virtual void Arrive() = 0;

    void OnUpdate() override;

private:
    Vec3 StartPoint{0};
    Vec3 MiddlePos{0};
    Vec3 EndPoint{0};
    float TotalTime = 0;
    float BulletFlyStartTime = 0; // the flight's clock
};

// The board's meteor. It takes a fifth of its total time.
class MeteorFly : public CurveFlight
{
public:
    // The parts that are hidden on arrival, while the trail fades.
    std::vector<Handle<GameObject>> Obj_List;

    // A special meteor vanishes on arrival, without a burst.
    void InitMeteor(Vec3 startpos, Vec3 middlepos, Vec3 endpos, float totaltime, bool isSpecial, bool isBoom);

    void Describe(Fields& fields) override;

protected:
    float NextSpeed() override;
    void Arrive() override;

private:
    bool IsSpecial = false;
};

// A reward's icon. It speeds up with every frame, chimes on arrival and removes itself.
class ResFly : public CurveFlight
{
public:
    void InitMeteor(Vec3 startpos, Vec3 middlepos, Vec3 endpos, float totaltime, bool hasEffect);

protected:
    float NextSpeed() override;
    void Arrive() override;

private:
    bool HasEffect = false;
    float addSpeed = 1;
};

} // namespace larkspur
