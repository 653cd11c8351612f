// Fixes the drawing order of its object and everything below it. Higher orders are drawn later.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class UIDepth : public Component
{
public:
    int order = 0;
    // Whether it orders images and texts, or else particle systems.
    bool isUI = true;

    void Refresh();
    static void SetUIOrder(GameObject& object, int order);
    static void SetRenderOrder(GameObject& object, int order);
    static void SetEffectOrder(GameObject& object, int order) { SetRenderOrder(object, order); }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { Refresh(); }
};

} // namespace larkspur
