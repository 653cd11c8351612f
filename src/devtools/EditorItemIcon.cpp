/*
 * Keeps the state of one cell and turns it into looks. A click flips whether the cell is set, then
 * has the editor and the layer's button count again. The preview uses the other half: Mask for
 * free or covered, and ShowIcon for the dealt kind.
 */
#include "devtools/EditorItemIcon.h"

#include "core/widgets/UGUIAtlas.h"
#include "devtools/Colors.h"
#include "devtools/EditorController.h"
#include "engine/scene/Fields.h"

namespace larkspur
{
namespace
{

constexpr float kEmptyAlpha = 0.2f;

} // namespace

void EditorItemIcon::Describe(Fields& fields)
{
    fields("Button_Select", Button_Select);
    fields("Image_Icon", Image_Icon);
    fields("Image_ShowIcon", Image_ShowIcon);
}

void EditorItemIcon::OnStart()
{
    Button_Select->onClick.Add(this, &EditorItemIcon::OnClickSelect);
}

void EditorItemIcon::Init(int x, int y, int layer, bool select)
{
    X = x;
    Y = y;
    Layer = layer;
    IsSetIcon = select;
    HideEmptyIcon();
}

void EditorItemIcon::OnClickSelect()
{
    EditorController& editor = *EditorController::Instance();
    if (!editor.ChangeSymbol)
        return;
    // Flipped before the calls below, so that the alpha and both counts are taken from the new
    // state.
    IsSetIcon = !IsSetIcon;
    HideEmptyIcon();
    editor.ShowCalculTotalIcon();
    // Layers count from 1 and the list from 0: layer 3 has the button at index 2.
    editor.LayerButtonList.at(Layer - 1)->UpdateShowInfo();
}

void EditorItemIcon::ShowEmptyIcon()
{
    Image_Icon->SetAlpha(IsSetIcon ? 1 : kEmptyAlpha);
}

void EditorItemIcon::HideEmptyIcon()
{
    Image_Icon->SetAlpha(IsSetIcon ? 1 : 0);
}

void EditorItemIcon::Mask(bool canClick)
{
    Button_Select->SetEnabled(canClick);
    Image_Icon->SetColor(canClick ? colors::kWhite : colors::kGray);
}

// Type must be set first, since it picks the sprite: 4 gives "BaseIcon_4".
void EditorItemIcon::ShowIcon()
{
    Image_ShowIcon->Object().SetActive(true);
    Image_ShowIcon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::Editor, fmt::format("{}{}", IconName, Type)));
}

} // namespace larkspur
