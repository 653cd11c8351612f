// A friend offers to help. The one button accepts, and the story goes on.
#pragma once

#include "core/UIPanel.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UINpcHelp : public Panel<UINpcHelp>
{
public:
    static UINpcHelp& Create();

    // Shows the friend of the story's current step.
    void UIAppear() override;

private:
    void Init() override;
    void OnClickHelp();

    Cached<Image> ccNpcIcon_Image{this, "NpcIcon"};
    Cached<Button> ccButtonHelp_Button{this, "ButtonHelp"};
};

} // namespace larkspur
