// Screen transitions. Each starts by itself, hides the screen 1.2 s later, and removes its object at the end.
#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"

namespace larkspur
{

// The curtain, "UI/Prefabs/TurnBgCam": an animator with the triggers "close" and "open".
class TurnBgCamEffect : public Component
{
public:
    static constexpr float kClosedAfterSeconds = 1.2f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void Open();

    Handle<Animator> _Animator;
};

// An iris: an image with the mask material.
class TurnBgEffect : public Component
{
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void Hold();
    void Open();

    Handle<Image> _Image;
};

} // namespace larkspur
