// Explains the board on the first level, and closes by itself if the player does not close it.
#pragma once

#include "core/UIPanel.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UITilesGuide : public Panel<UITilesGuide>
{
public:
    static constexpr float TimeStay = 5;

    static UITilesGuide& Create();

    void UIAppear() override;
    void DisAppear() override;

protected:
    void Init() override;

private:
    void OnClickClose() { DisAppear(); }

    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
