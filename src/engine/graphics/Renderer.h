// The base of what draws without being part of the interface, such as a particle system. It takes no taps.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine
{

class Painter;

class Renderer : public Component
{
public:
    // Without an order of its own, a renderer draws in its place in the tree, at the order of its canvas.
    std::optional<int> SortingOrder() const { return mOrder == kInherited ? std::nullopt : std::optional(mOrder); }
    void SetSortingOrder(int order) { mOrder = order; }

    virtual void Draw(Painter& painter) = 0;

    void Describe(Fields& fields) override;
    void OfferForDrawing(DrawParts& parts) final;

private:
    static constexpr int kInherited = -1'000'000;

    int mOrder = kInherited;
};

} // namespace engine
