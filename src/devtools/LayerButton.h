// A layer's button in the level editor, on an object named like "Layer3". It counts the layer's cells, and hides them.
#pragma once

#include "core/Prelude.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class LayerButton : public Component
{
public:
    int Layer = 0;
    bool SelectStatus = true; // the layer is shown

    // Marks the layer as shown, and counts it.
    void Init();
    void UpdateShowInfo();
    void OnClickSelectLayer();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { Init(); } // it appears with each new layer of its number
    void OnUpdate() override;

private:
    void SetSelectStatus(bool isShown);

    Handle<Button> _Button;
    Handle<Text> Text_Layer;
    Color Color_Origin;
};

} // namespace larkspur
