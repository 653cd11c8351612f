#include "engine/app/EngineComponents.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/GraphicRaycaster.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Text.h"

namespace engine
{

void RegisterEngineComponents()
{
    RegisterComponents<Camera, Canvas, CanvasGroup, GraphicRaycaster, Image, Mask, RawImage, SkinnedMeshRenderer,
                       Text>();
}

} // namespace engine
