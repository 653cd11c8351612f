// Tweens of what graphics and canvas groups show. Each has the component as its target.
#pragma once

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/tween/Tween.h"

namespace engine::tween
{

Tween Fade(Graphic& target, float alpha, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
// All four channels.
Tween Tint(Graphic& target, Color color, float seconds);
Tween FillAmount(Image& target, float amount, float seconds);
// The two values of the mask material.
Tween MaskIn(Graphic& target, float amount, float seconds);
Tween MaskOut(Graphic& target, float amount, float seconds);

} // namespace engine::tween
