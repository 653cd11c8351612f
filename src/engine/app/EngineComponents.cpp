/*
 * Registers the engine's own component types with the component registry, grouped as graphics and
 * text, controls, layouts, and things that play over time. The Engine constructor calls it as its
 * last step, once the store is open and the config is in place. A new built-in component needs its
 * header above and its type in one of the lists.
 */
#include "engine/app/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/GraphicRaycaster.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/video/VideoPlayer.h"

namespace engine
{

void RegisterEngineComponents()
{
    RegisterComponents<Camera, Canvas, CanvasGroup, GraphicRaycaster, Image, Mask, RawImage, SkinnedMeshRenderer,
                       Text>();
    RegisterComponents<Button, Dropdown, InputField, ScrollRect>();
    RegisterComponents<GridLayout, HorizontalLayout, SizeFitter, VerticalLayout>();
    RegisterComponents<Animator, ParticleSystem, VideoPlayer>();
}

} // namespace engine
