/*
 * Runs two screen transitions that close, open again and then destroy their own object. One fires
 * animator triggers and waits on the hub's delays; the other chains mask tweens, each step
 * starting the next when it completes.
 */
#include "core/effects/Transitions.h"

#include "core/GameManager.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"

namespace larkspur
{

namespace
{

constexpr float kOpenSeconds = 1;
constexpr float kIrisCloseSeconds = 0.8f;
constexpr float kIrisHoldSeconds = 0.4f;

} // namespace

void TurnBgCamEffect::Describe(Fields& fields)
{
    fields("_Animator", _Animator);
}

void TurnBgCamEffect::OnStart()
{
    _Animator->SetTrigger("close");
    Hub().DelayDoAction(kClosedAfterSeconds, {this, &TurnBgCamEffect::Open});
}

void TurnBgCamEffect::Open()
{
    _Animator->SetTrigger("open");
    // The delay leaves the opening animation 1 s before the object goes.
    Hub().DelayDoAction(kOpenSeconds, {&Object(), &GameObject::Destroy});
}

void TurnBgEffect::Describe(Fields& fields)
{
    fields("_Image", _Image);
}

void TurnBgEffect::OnStart()
{
    // Both mask values start at 0: the first tween takes one to 1, and after the hold the second
    // does the same with the other, 0.8 + 0.4 + 1 = 2.2 s in all.
    _Image->SetMaterial({.shading = Shading::Mask, .maskIn = 0, .maskOut = 0});
    tween::MaskIn(*_Image, 1, kIrisCloseSeconds).OnComplete({this, &TurnBgEffect::Hold});
}

void TurnBgEffect::Hold()
{
    Hub().DelayDoAction(kIrisHoldSeconds, {this, &TurnBgEffect::Open});
}

void TurnBgEffect::Open()
{
    tween::MaskOut(*_Image, 1, kOpenSeconds).OnComplete({&Object(), &GameObject::Destroy});
}

} // namespace larkspur
