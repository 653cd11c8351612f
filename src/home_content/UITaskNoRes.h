// Says that the gold is short for a task, and offers a level to earn more.
#pragma once

#include "core/UIPanel.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UITaskNoRes : public Panel<UITaskNoRes>
{
public:
    static UITaskNoRes& Create();

    void UIAppear() override;
    void DisAppear() override;

private:
    void Init() override;
    void OnClickClose();
    void OnClickGame();

    Cached<Button> ccButtonFree_Button{this, "ButtonFree"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
