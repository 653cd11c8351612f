/*
 * Offers a group's fade and tap settings to drawing, and multiplies alphas up the tree.
 */
#include "engine/graphics/CanvasGroup.h"

#include "engine/graphics/DrawParts.h"
#include "engine/scene/Fields.h"

namespace engine
{

void CanvasGroup::Describe(Fields& fields)
{
    fields("alpha", mAlpha);
    fields("taps", mTakesTaps);
}

void CanvasGroup::OfferForDrawing(DrawParts& parts)
{
    parts.group = this;
}

float InheritedAlpha(const GameObject& object)
{
    const auto* group = object.Find<CanvasGroup>();
    // A disabled group counts as 1, yet those above it still apply.
    const float own = group && group->IsEnabled() ? group->Alpha() : 1;
    return object.Parent() ? own * InheritedAlpha(*object.Parent()) : own;
}

} // namespace engine
