// Follows a full slot bar: an ad lets the level go on with a free tip, and closing leads to the retry panel.
#pragma once

#include "core/UIPanel.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIRevive : public Panel<UIRevive>
{
public:
    static UIRevive& Create();

    void UIAppear() override;
    void DisAppear() override;

    void OnClickAd();
    void OnClickClose();
    // Starts the ad button's pulse and the light that fills it. The filling only lures: there is no time limit.
    void BreathEffect();

protected:
    void OnUpdate() override;

private:
    static constexpr float kFillSeconds = 5;

    void Init() override;
    void ResetStatus();
    void Revive();

    bool StartFillAmount = false;
    float FillTime = kFillSeconds; // seconds left of this filling

    Cached<Button> ccButtonAd_Button{this, "ButtonAd"};
    Cached<Image> ccButtonMask_Image{this, "ButtonMask"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
