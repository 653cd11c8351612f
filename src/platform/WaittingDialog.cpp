#include "platform/WaittingDialog.h"

#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Scenes.h"

namespace larkspur
{
namespace
{

constexpr float kFadeSeconds = 0.3f;

struct Live
{
    Handle<WaittingDialog> instance;
};

} // namespace

void WaittingDialog::Show()
{
    if (!RunState<Live>().instance)
        Instantiate("Prefabs/WaittingDialog").AddComponent<WaittingDialog>();
    RunState<Live>().instance->FadeTo(1);
}

void WaittingDialog::Hide()
{
    if (WaittingDialog* dialog = RunState<Live>().instance.Get())
        dialog->FadeTo(0).OnComplete({dialog, &WaittingDialog::Vanish});
}

void WaittingDialog::OnCreate()
{
    RunState<Live>().instance = this;
    Object().KeepAcrossScenes();
    mCanvasGroup = Object().Get<CanvasGroup>();
    mCanvasGroup->SetAlpha(0);
}

Tween WaittingDialog::FadeTo(float alpha)
{
    tween::KillTarget(*mCanvasGroup);
    return tween::Fade(*mCanvasGroup, alpha, kFadeSeconds).SetUnscaled();
}

void WaittingDialog::Vanish()
{
    // The object lasts to the end of the frame; a Show before then must not settle for it.
    RunState<Live>().instance = {};
    Object().Destroy();
}

} // namespace larkspur
