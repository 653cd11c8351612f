// A plain notice of a lost level, with a button to try again. The board shows UIRevive instead.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UILose : public Panel<UILose>
{
public:
    static UILose& Create();

    void UIAppear() override;

private:
    void Init() override;
    void OnClickButtonConfirm();

    Cached<GameObject> ccLosePoint{this, "LosePoint"};
    Cached<Button> ccButton_Button{this, "Button"};
    Cached<Text> ccButtonText_Text{this, "ButtonText"};
    Cached<Text> ccTextInfo_Text{this, "TextInfo"};
};

} // namespace larkspur
