/*
 * Ties a button to the layer whose number is in its object's name. Clicks flip the layer between
 * shown and hidden, while the colour is refreshed on each update from the editor's selected layer.
 */
#include "devtools/LayerButton.h"

#include "devtools/Colors.h"
#include "devtools/EditorController.h"
#include "engine/scene/Fields.h"

namespace larkspur
{

void LayerButton::Describe(Fields& fields)
{
    fields("_Button", _Button);
    fields("Text_Layer", Text_Layer);
}

void LayerButton::OnCreate()
{
    _Button->onClick.Add(this, &LayerButton::OnClickSelectLayer);
    // "Layer12" becomes 12. Init needs this number for its count.
    Layer = ParseField<int>(ReplaceAll(Object().Name(), "Layer", ""));
    // Taken before OnUpdate can paint the image red, so there is a colour to go back to.
    Color_Origin = Object().Get<Image>().Color();
}

void LayerButton::OnUpdate()
{
    const bool isHeld = Layer == EditorController::Instance()->SelectLayerNumber;
    Object().Get<Image>().SetColor(isHeld ? colors::kRed : Color_Origin);
}

void LayerButton::Init()
{
    SetSelectStatus(true);
    UpdateShowInfo();
}

void LayerButton::UpdateShowInfo()
{
    Text_Layer->SetText(fmt::format("层级{}:{}", Layer, EditorController::Instance()->GetLayerCount(Layer)));
}

void LayerButton::OnClickSelectLayer()
{
    SetSelectStatus(!SelectStatus);
    // The status is already flipped here, so the editor gets the new state.
    EditorController::Instance()->ShowOrHideLayer(Layer, SelectStatus);
}

void LayerButton::SetSelectStatus(bool isShown)
{
    SelectStatus = isShown;
    Text_Layer->SetColor(isShown ? colors::kWhite : colors::kBlack);
}

} // namespace larkspur
