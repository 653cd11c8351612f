// Offers crystals for an ad to a player who has too few, and then returns to the panel that sent them.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIGetRes : public Panel<UIGetRes>
{
public:
    // The values of BeforeUI. Any other word means the lives panel too.
    static constexpr std::string_view kFromLife = "Life";
    static constexpr std::string_view kFromDecorate = "Decorate";
    static constexpr std::string_view kFromDressUp = "DressUp";

    static UIGetRes& Create(GameObject& trans);
    // For a sender that has just begun to hide: creates the offer in the current scene and shows it.
    static void OfferFrom(std::string_view sender);

    std::string BeforeUI; // the sender

    void UIAppear() override;
    // Shows the sender again.
    void DisAppear() override;

private:
    void Init() override;
    UIPanel* Sender() const;
    void OnClickClose();
    void OnClickAd();

    void FlyRes();
    Sequence WaitFly(Handle<GameObject> objFly);
    Sequence UpdateRes(float delay, float changeTime);
    Sequence WaitShowRes();

    Cached<GameObject> ccshine{this, "shine"};
    Cached<Text> ccAddNumber_Text{this, "AddNumber"};
    Cached<GameObject> ccImgCrystal{this, "ImgCrystal"};
    Cached<Button> ccButtonAd_Button{this, "ButtonAd"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
