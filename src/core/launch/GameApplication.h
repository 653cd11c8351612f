// The application object. It carries the launch from the consent over the splash to the first scene, and then ticks
// the delayed actions for the rest of the run. It is compiled once for each platform variant, so the rest of the game
// reaches it through core/Application.h.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/KavoApplicationImp.h"

namespace larkspur
{

class GameApplication final : public KavoApplicationImp
{
public:
    static GameApplication& Instance();

    std::string projectCode() override;
    std::string GetSystemLanguage() const;

    // The steps of the launch that follow the consent, in their order.
    void Initialization();
    void ShowSplashIcon();
    void ShowHealthTips();
    void LoadSense();

    // The way to the first scene on a platform that has to ask for the tracking permission. Neither of ours does.
    Sequence WaitLoadSense();
    void ShowATT();
    // A few words of our own before the system's question, which follows at the button or else after three seconds.
    void ExplainTracking();
    void OnClickShowATT();
    Sequence WaitPlayClick();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;

private:
    void AskForConsent();
    void HideSplashIcon();
    void HideHealthTips();

    // Objects of the first scene, any of which may be absent.
    Handle<Image> Image_Splash;
    Handle<Image> Image_Pindle;
    Handle<Image> Image_Brenlo;
    Handle<Image> Image_Velmora;
    Handle<Image> Image_AgeLimit;
    Handle<Text> Text_HealthTips;
    Handle<GameObject> Obj_Att;
    Handle<Button> Button_ShowATT;
    Handle<Image> Image_Att;
    Handle<Text> Text_AttInfo;
    Handle<Text> Text_AttInfo1;
    Handle<Text> Text_AttInfo2;
};

} // namespace larkspur
