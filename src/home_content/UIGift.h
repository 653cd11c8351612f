// The gift box that a full bar of task points brings. Unlike other panels it is built for each showing.
#pragma once

#include "core/UIPanel.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIGift : public Panel<UIGift>
{
public:
    static UIGift& Create();

    void UIAppear() override;
    void DisAppear() override;

private:
    void Init() override;
    void SetButtonsEnabled(bool enabled);
    void OnClickGift();

    Cached<GameObject> ccFrame{this, "Frame"};
    Cached<Button> ccGiftIcon_Button{this, "GiftIcon"};
    Cached<GameObject> ccButton{this, "Button"};
    Cached<Button> ccButton_Button{this, "Button"};
};

} // namespace larkspur
