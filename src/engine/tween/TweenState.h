// What a Tween handle points at, and the frame's side of tweening.
#pragma once

#include "engine/tween/Tween.h"

#include <string>

namespace engine
{

// Either moves one property, or is a time line of further tweens.
class TweenState : public Entity
{
public:
    // Shows the tween as it is that long after its creation. Returns whether that is its end.
    bool Seek(double time, bool forwards = true);
    void Advance(float seconds);
    void Kill();
    bool HasLostTarget() const { return target != EntityId{} && !Resolve(target); }
    // With the delay and all loops; an endless tween counts one loop.
    double TotalSeconds() const;

    struct Part
    {
        double at;
        std::unique_ptr<TweenState> tween;
    };

    EntityId target;
    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    bool hasStartValue = false;

    Vec4 from{0};
    Vec4 to{0};
    std::function<void(Vec4)> set;
    std::function<Vec4()> get;

    Action onUpdate;
    Action onComplete;
    Action onStart;
    std::vector<Part> parts;
    double lastAppendedAt = 0;
    std::string id;

private:
    static constexpr double kBeforeStart = -1;

    void Begin();
    void ChangeLoop(int loop);
    void Show(double position);
    void ShowParts(double position);
    bool RunsBackwards() const { return loopType == LoopType::Yoyo && mLoop % 2 == 1; }

    bool mStarted = false;
    int mLoop = 0;
    double mPosition = kBeforeStart; // within the present loop
};

// The tweens that run by themselves, oldest first. One that a time line has taken over leaves an empty place.
std::vector<std::unique_ptr<TweenState>>& RunningTweens();
void UpdateTweens();

} // namespace engine
