// Fades an object together with everything below it, and can let taps pass through them all.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class CanvasGroup final : public Component
{
public:
    // What has faded out still takes taps.
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }

    bool TakesTaps() const { return mTakesTaps; }
    void SetTakesTaps(bool takes) { mTakesTaps = takes; }

    void Describe(Fields& fields) override;
    void OfferForDrawing(DrawParts& parts) override;

private:
    float mAlpha = 1;
    bool mTakesTaps = true;
};

// The product of the alphas of the enabled groups on the object and above it.
float InheritedAlpha(const GameObject& object);

} // namespace engine
