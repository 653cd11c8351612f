// Asks, inside a level, whether to leave it. The board runs on behind it.
#pragma once

#include "core/UIPanel.h"
#include "core/widgets/CustomButton.h"

namespace larkspur
{

class UILoseLife : public Panel<UILoseLife>
{
public:
    static UILoseLife& Create();

    void UIAppear() override;
    void DisAppear() override;

private:
    void Init() override;
    void OnClickGiveUp();
    void OnClickPlay();
    void OnClickClose();

    Cached<CustomButton> ccButtonGiveUp_CustomButton{this, "ButtonGiveUp"};
    Cached<CustomButton> ccButtonPlay_CustomButton{this, "ButtonPlay"};
    Cached<CustomButton> ccButtonClose_CustomButton{this, "ButtonClose"};
};

} // namespace larkspur
