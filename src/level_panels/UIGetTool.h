// Gives one of a tool that has run out, for an ad.
#pragma once

#include "core/UIPanel.h"
#include "data/Enums.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIGetTool : public Panel<UIGetTool>
{
public:
    static UIGetTool& Create();

    // Names the tool; set it before each showing.
    EnumAdPosition AdPosition{};

    void UIAppear() override;
    void DisAppear() override;

private:
    void Init() override;
    void ShowGain();
    void OnClickAd();
    void OnClickClose();

    Cached<Text> ccToolName_Text{this, "ToolName"};
    Cached<Text> ccToolUse_Text{this, "ToolUse"};
    Cached<Button> ccButtonFree_Button{this, "ButtonFree"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
