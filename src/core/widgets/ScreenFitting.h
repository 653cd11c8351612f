// Components that fit their object to the screen, once, when they are created.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

// Insets a rectangle that covers the canvas to the screen's safe area.
class ScreenAdapter : public Component
{
protected:
    void OnCreate() override;
};

// Fits a canvas and the camera that draws it to the screen, so that the design size always shows.
class CanvasScalerAdjust : public Component
{
public:
    float Scale = 0.01f; // world units for one canvas unit
    float MinWidth = 768;
    float MinHeight = 1280;

    void ResetCamera();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { ResetCamera(); }
};

} // namespace larkspur
