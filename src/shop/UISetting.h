// The settings: three switches, the rows that the channel asks for, and a panel of tools for testers.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"

namespace larkspur
{

class UISetting : public Panel<UISetting>
{
public:
    static UISetting& Create(GameObject& trans);

    bool IsGame = false; // chooses the title

    void UIAppear() override;
    void DisAppear() override;

    // The first two take whether to mute, the third whether to vibrate.
    void SoundSwitch(bool isMute);
    void MusicSwitch(bool isMute);
    void TapicSwitch(bool isOpened);

    // Grants again what the store says was bought and the save does not know of (UISettingRestore.cpp).
    void Restore(Action callback = {});

private:
    void Init() override;
    void InitShow();
    void BindButtons();
    void FitFrame();
    void OnClickCloseSetting();
    void OnClickAudioOff();
    void OnClickAudioOn();
    void OnClickMusicOff();
    void OnClickMusicOn();
    void OnClickTapicOff();
    void OnClickTapicOn();
    void OnClickHeathTip();
    void OnClickHeathTipComfirm();
    void OnClickUser();
    void OnClickPrivacy();
    void OnClickQuitBtn();
    void OnClickRestore();

    // The testers' tools (UISettingDebug.cpp)
    void OnClickSettingButton();
    void OnClickCheatingClose();
    void OnClickShowAdDebugger();
    void OnClickAddCrystal();
    void OnClickAddGold();
    void OnClickResetAbt();
    void OnClickCopyDeviceInfo();
    void OnClickJumpAppointLevel();

    int Count = 0;        // taps on the tools' entry
    int AbtTempValue = 0; // the A/B group that is written next

    Cached<GameObject> ccFrame{this, "Frame"};
    Cached<Text> ccSettingText_Text{this, "SettingText"};
    Cached<GameObject> ccAudioOFF{this, "AudioOFF"};
    Cached<GameObject> ccMusicOFF{this, "MusicOFF"};
    Cached<GameObject> ccTapicOFF{this, "TapicOFF"};
    Cached<GameObject> ccSettingQuit{this, "SettingQuit"};
    Cached<Text> ccSettingQuitText_Text{this, "SettingQuitText"};
    Cached<GameObject> ccHeathTip{this, "HeathTip"};
    Cached<GameObject> ccHealthTipsPoint{this, "HealthTipsPoint"};
    Cached<GameObject> ccSettingRestore{this, "SettingRestore"};
    Cached<GameObject> ccSettingCustomerService{this, "SettingCustomerService"};
    Cached<GameObject> ccUser{this, "User"};
    Cached<GameObject> ccPrivacy{this, "Privacy"};
    Cached<Text> ccSettingVersion_Text{this, "SettingVersion"};
    Cached<GameObject> ccSettingShowAd{this, "SettingShowAd"};
    Cached<GameObject> ccCheatingPoint{this, "CheatingPoint"};
    Cached<InputField> ccInputFieldJumpAppointLevel_InputField{this, "InputFieldJumpAppointLevel"};
};

} // namespace larkspur
