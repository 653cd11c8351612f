#include "shop/UISetting.h"

#include "core/Application.h"
#include "core/DebugTool.h"
#include "core/GameManager.h"
#include "core/dialogs/MessageBox.h"
#include "core/sound/SampleSound2D.h"
#include "core/tracking/ABTestManager.h"
#include "data/tables/DifferenceTemplate.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr float kFrameWidth = 532;
constexpr float kBareHeight = 550; // with the switches alone
constexpr float kFullHeight = 700;
constexpr float kQuitRowHeight = 70;
constexpr float kServiceRowHeight = 50;

} // namespace

UISetting& UISetting::Create(GameObject& trans)
{
    return CreateUnder(trans);
}

void UISetting::Init()
{
    InitShow();
    BindButtons();

    const DifferenceTemplate& channel = *Hub().difference;
    ccSettingQuitText_Text().SetText(StoredText("@10016"));
    ccSettingQuit().SetActive(channel.ShowQuitButton);
    ccHeathTip().SetActive(channel.ShowAgeNotice);
    ccSettingRestore().SetActive(channel.CanIap && channel.HasRestore);
    FitFrame();
}

void UISetting::InitShow()
{
    ccAudioOFF().SetActive(SampleSound2D::IsSoundEffectMute());
    ccMusicOFF().SetActive(SampleSound2D::IsBackgroundMute());
    ccTapicOFF().SetActive(!App().IsTapticImpactOpened());
    if (App().GetRemoteBool("cheating", false))
        ccSettingShowAd().SetActive(true);
    ccSettingVersion_Text().SetText(FormatText("@0202", ABTestManager::abtValue()));

    const DifferenceTemplate& channel = *Hub().difference;
    ccSettingCustomerService().SetActive(channel.ShowSupportEmail);
    ccSettingCustomerService().Get<Text>().SetText(StoredText("@10007"));
    ccPrivacy().SetActive(channel.ShowPrivacyAgreeSetting);
    ccUser().SetActive(channel.ShowUserAgreeSetting);
}

void UISetting::BindButtons()
{
    static constexpr std::pair<std::string_view, void (UISetting::*)()> kHandlers[] = {
        {"SettingClose", &UISetting::OnClickCloseSetting},
        {"AudioOFF", &UISetting::OnClickAudioOff},
        {"AudioON", &UISetting::OnClickAudioOn},
        {"MusicOFF", &UISetting::OnClickMusicOff},
        {"MusicON", &UISetting::OnClickMusicOn},
        {"TapicOFF", &UISetting::OnClickTapicOff},
        {"TapicON", &UISetting::OnClickTapicOn},
        {"SettingShowAd", &UISetting::OnClickSettingButton},
        {"HeathTip", &UISetting::OnClickHeathTip},
        {"Confirm", &UISetting::OnClickHeathTipComfirm},
        {"SettingRestore", &UISetting::OnClickRestore},
        {"CheatingClose", &UISetting::OnClickCheatingClose},
        {"CheatingButtonAd", &UISetting::OnClickShowAdDebugger},
        {"CheatingButtonAddCrystal", &UISetting::OnClickAddCrystal},
        {"CheatingButtonAddGold", &UISetting::OnClickAddGold},
        {"CheatingButtonCGid", &UISetting::OnClickResetAbt},
        {"CheatingButtonCopyDeviceInfo", &UISetting::OnClickCopyDeviceInfo},
        {"User", &UISetting::OnClickUser},
        {"Privacy", &UISetting::OnClickPrivacy},
        {"JumpAppointLevel", &UISetting::OnClickJumpAppointLevel},
        {"SettingQuit", &UISetting::OnClickQuitBtn},
    };
    for (const auto& [name, handler] : kHandlers)
        Cached<Button>(this, name)().onClick.Add(this, handler);
}

void UISetting::FitFrame()
{
    const auto rows = {&ccUser(),        &ccPrivacy(),  &ccSettingCustomerService(),
                       &ccSettingQuit(), &ccHeathTip(), &ccSettingRestore()};
    float height = kFullHeight;
    if (!ccSettingQuit().IsActiveSelf())
        height -= kQuitRowHeight;
    if (!ccSettingCustomerService().IsActiveSelf())
        height -= kServiceRowHeight;
    if (std::ranges::none_of(rows, &GameObject::IsActiveSelf))
        height = kBareHeight;
    ccFrame().SetSizeDelta({kFrameWidth, height});
}

void UISetting::UIAppear()
{
    Open();
    InitShow();
    ccSettingText_Text().SetText(StoredText(IsGame ? "@0405" : "@0201"));
}

void UISetting::DisAppear()
{
    Close();
}

void UISetting::OnClickCloseSetting()
{
    DisAppear();
}

// While a switch is off, its "OFF" button covers its "ON" button. A handler is named for the one that was tapped.

void UISetting::OnClickAudioOff()
{
    DebugTool::Instance().Log("开启音效");
    ccAudioOFF().SetActive(false);
    SoundSwitch(false);
}

void UISetting::OnClickAudioOn()
{
    DebugTool::Instance().Log("关闭音效");
    ccAudioOFF().SetActive(true);
    SoundSwitch(true);
}

void UISetting::OnClickMusicOff()
{
    DebugTool::Instance().Log("开启音乐");
    ccMusicOFF().SetActive(false);
    MusicSwitch(false);
}

void UISetting::OnClickMusicOn()
{
    DebugTool::Instance().Log("关闭音乐");
    ccMusicOFF().SetActive(true);
    MusicSwitch(true);
}

void UISetting::OnClickTapicOff()
{
    DebugTool::Instance().Log("开启震动");
    ccTapicOFF().SetActive(false);
    TapicSwitch(true);
}

void UISetting::OnClickTapicOn()
{
    DebugTool::Instance().Log("关闭震动");
    ccTapicOFF().SetActive(true);
    TapicSwitch(false);
}

void UISetting::SoundSwitch(bool isMute)
{
    SampleSound2D::SetIsSoundEffectMute(isMute);
}

void UISetting::MusicSwitch(bool isMute)
{
    SampleSound2D::SetIsBackgroundMute(isMute);
}

void UISetting::TapicSwitch(bool isOpened)
{
    App().SetIsTapticImpactOpened(isOpened);
}

void UISetting::OnClickHeathTip()
{
    ccHealthTipsPoint().SetActive(true);
}

void UISetting::OnClickHeathTipComfirm()
{
    ccHealthTipsPoint().SetActive(false);
}

void UISetting::OnClickUser()
{
    MessageBox::Create(StoredText(Hub().difference->UserAgreeInfo->key));
}

void UISetting::OnClickPrivacy()
{
    MessageBox::Create(StoredText(Hub().difference->PrivacyAgreeInfo->key));
}

void UISetting::OnClickQuitBtn()
{
    App().QuitApp();
}

} // namespace larkspur
