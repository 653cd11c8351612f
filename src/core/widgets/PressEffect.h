// How buttons and list items show a press. The tweens run on unscaled time.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/GraphicTweens.h"

namespace larkspur::press
{

inline constexpr float kSeconds = 0.1f;
inline constexpr double kTrackSeconds = 1;

inline Tween Fade(CanvasGroup& group, bool pressed)
{
    constexpr float kPressedAlpha = 0.3f;
    return tween::Fade(group, pressed ? kPressedAlpha : 1, kSeconds).SetEase(Ease::Linear).SetUnscaled();
}

inline Tween Scale(GameObject& object, float restScale, bool pressed)
{
    constexpr float kPressedScale = 1.05f;
    return tween::Scale(object, restScale * (pressed ? kPressedScale : 1), kSeconds)
        .SetEase(Ease::Linear)
        .SetUnscaled();
}

} // namespace larkspur::press
