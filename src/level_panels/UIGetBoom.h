// Offers a special level's boom for an ad. The boom strikes once the panel is out of the way.
#pragma once

#include "core/UIPanel.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIGetBoom : public Panel<UIGetBoom>
{
public:
    static UIGetBoom& Create();

    bool WatchAd = false; // a boom has been earned and has not struck yet

    void UIAppear() override;
    void DisAppear() override;

    void OnClickAd();
    void OnClickClose();

private:
    void Init() override;
    void EarnBoom();
    void StrikeIfEarned();

    Cached<GameObject> ccshine{this, "shine"};
    Cached<Button> ccButtonAd_Button{this, "ButtonAd"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
