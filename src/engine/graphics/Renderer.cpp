/*
 * Enters the renderer in its object's draw parts, where the last one offered replaces the others.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/DrawParts.h"
#include "engine/scene/Fields.h"

namespace engine
{

void Renderer::Describe(Fields& fields)
{
    fields("order", mOrder);
}

void Renderer::OfferForDrawing(DrawParts& parts)
{
    parts.renderer = this;
}

} // namespace engine
