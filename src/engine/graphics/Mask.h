// Confines the drawing and the taps of an object's descendants to its rectangle.
#pragma once

#include "engine/graphics/Clipper.h"
#include "engine/scene/Component.h"

namespace engine
{

class Mask final : public Component
{
public:
    // Rounds the corners; half the shorter side makes a circle or a pill.
    void SetRadius(float radius) { mRadius = radius; }

    // Appends the edges of the shape, in the space that `transform` leads to.
    void AppendEdges(const Affine& transform, std::vector<HalfPlane>& edges) const;

    void Describe(Fields& fields) override;
    void OfferForDrawing(DrawParts& parts) override;

private:
    float mRadius = 0;
};

} // namespace engine
