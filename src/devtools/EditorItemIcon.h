// One cell of a layer in the level editor.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class EditorItemIcon : public Component
{
public:
    static constexpr std::string_view IconName = "BaseIcon_"; // and the kind: a sprite of the Editor atlas

    int X = 0; // from 1 at the left
    int Y = 0; // from 1 at the bottom
    int Layer = 0;
    bool IsSetIcon = false; // it is a tile place
    int Type = 0;           // the kind that the preview dealt it
    Handle<Button> Button_Select;
    Handle<Image> Image_Icon;
    Handle<Image> Image_ShowIcon;

    void Init(int x, int y, int layer, bool select);
    // Switches it, but only while the editor's modifier key is held.
    void OnClickSelect();
    // Whether it shows faintly, or not at all, while it is empty.
    void ShowEmptyIcon();
    void HideEmptyIcon();

    // Gives it the look and the button of a free tile, or of a covered one.
    void Mask(bool canClick);
    // The picture of its kind.
    void ShowIcon();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
};

} // namespace larkspur
