// The overlay that covers the screen, and stops every tap, while the store is being waited for.
#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine
{
class CanvasGroup;
}

namespace larkspur
{

class WaittingDialog : public Component
{
public:
    // Fades it in, creating it when there is none. It outlives scene changes.
    static void Show();
    // Fades it out and destroys it.
    static void Hide();

protected:
    void OnCreate() override;

private:
    Tween FadeTo(float alpha);
    void Vanish();

    Handle<CanvasGroup> mCanvasGroup;
};

} // namespace larkspur
