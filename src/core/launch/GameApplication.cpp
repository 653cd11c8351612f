/*
 * Runs the launch of the game, from the choice of the channel's tables to the first scene.
 * OnCreate registers the object, selects the channel and then goes to Initialization, directly or
 * through the consent dialog. From there timers and fade callbacks pass control along: logos,
 * optional health tips, then LoadSense. A second path, from WaitLoadSense through ShowATT, deals
 * with the tracking request and also ends in LoadSense. The steps share the channel row in
 * Hub().difference, which must be set before any of them runs.
 */
#include "core/launch/GameApplication.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/dialogs/MessageAgree.h"
#include "core/scenes/LoadingScene.h"
#include "core/sound/SampleSound2D.h"
#include "core/tracking/ABTestManager.h"
#include "data/ConfigManager.h"
#include "data/tables/DifferenceTemplate.h"
#include "data/tables/MessageTemplate.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/Settings.h"

namespace larkspur
{

namespace
{

// App tags, and the suffixes of their tables.
constexpr std::pair<std::string_view, std::string_view> kChannels[] = {
    {"cn_jq", "jq"},       {"cn_zvk", "zvk"},     {"cn_vux", "vux"},     {"cn_lusk", "lusk"},
    {"cn_nerva", "nerva"}, {"cn_trov", "trov"},   {"cn_hwz", "hwz"},     {"cn_fenq", "fenq"},
    {"cn_do_vr", "dovr"},  {"cn_zqzvk", "zqzvk"}, {"cn_zqvux", "zqvux"},
};

constexpr float kFadeSeconds = 1;
constexpr float kLogoSeconds = 2; // from the start of the fade-in to that of the fade-out
constexpr float kHealthHoldSeconds = 0.5f;
constexpr float kPromptDelaySeconds = 4;
constexpr float kPromptSeconds = 3;
constexpr float kPromptPictureSeconds = 0.3f;

// Gives an empty string when the row or its text is missing, so callers need no test of their own.
std::string ReminderText(std::string_view key)
{
    const MessageTemplate* row = MessageTemplate::Tem(key);
    return row && row->text ? row->text->text : "";
}

} // namespace

KavoApplication& App()
{
    return GameApplication::Instance();
}

void RegisterGameApplication()
{
    RegisterComponents<GameApplication>();
}

// Returns the application that OnCreate stored in the run state, or creates the object when there
// is none yet.
GameApplication& GameApplication::Instance()
{
    if (const Handle<GameApplication> instance = RunState<Handle<GameApplication>>())
        return *instance;
    return GameObject::Create(kObjectName).AddComponent<GameApplication>();
}

void GameApplication::Describe(Fields& fields)
{
    KavoApplicationImp::Describe(fields);
    fields("Image_Splash", Image_Splash);
    fields("Image_Pindle", Image_Pindle);
    fields("Image_Brenlo", Image_Brenlo);
    fields("Image_Velmora", Image_Velmora);
    fields("Image_AgeLimit", Image_AgeLimit);
    fields("Text_HealthTips", Text_HealthTips);
    fields("Obj_Att", Obj_Att);
    fields("Button_ShowATT", Button_ShowATT);
    fields("Image_Att", Image_Att);
    fields("Text_AttInfo", Text_AttInfo);
    fields("Text_AttInfo1", Text_AttInfo1);
    fields("Text_AttInfo2", Text_AttInfo2);
}

std::string GameApplication::projectCode()
{
    return Settings::Current().productCode;
}

std::string GameApplication::GetSystemLanguage() const
{
    return Hub().GetSystemLanguage();
}

void GameApplication::OnCreate()
{
    // Stored before the base class runs, so that a call to Instance() from there finds this object
    // and does not create a second one.
    RunState<Handle<GameApplication>>() = this;
    KavoApplicationImp::OnCreate();
    ABTestManager::SetWithWeights({40, 30, 30});

    // The tags in kChannels are lower case and compared exactly, so the tag is lowered first. A
    // tag that is not listed causes no Reset.
    const std::string tag = ToLower(appTag());
    for (const auto& [channelTag, suffix] : kChannels)
        if (tag == channelTag)
            ConfigManager::Reset(suffix);
    // Looked up after the loop, once the channel's tables have been chosen. The consent test and
    // the splash steps read this row without a null check.
    Hub().difference = &GameManager::ChannelRow(tag);

    // The consent dialog's buttons click too.
    SampleSound2D::OnKey2Audio() = &Sound2DKey2AudioProxy::OnKey2Audio;
    SampleSound2D::OnKey2AudioNoParam() = &Sound2DKey2AudioProxy::OnKey2AudioNoParam;

    // A tool gets the tables and the sound hooks but no consent dialog, login, notifications or
    // splash.
    if (LaunchPlan::Current().isTool)
        return;
    if (Hub().difference->ShowPrivacyAgree)
        AskForConsent();
    else
        Initialization();
}

void GameApplication::AskForConsent()
{
    const StringTemplate* agreement = Hub().difference->PrivacyAgreeInfo;
    GameObject* canvas = KavoUtils::FindGameObjectByNameInAllChildren(FindActiveObject("SplashNode"), "Canvas");
    // The launch continues only when the dialog calls Initialization. A channel without an
    // agreement text still gets the dialog, with an empty text.
    MessageAgree::Create(agreement ? agreement->text : "", canvas, {this, &GameApplication::Initialization});
}

void GameApplication::Initialization()
{
    Hub().Init();
    KavoApplication& services = *this;
    services.Login();
    RegisterLocalNotification();
    ShowSplashIcon();
}

void GameApplication::ShowSplashIcon()
{
    const DifferenceTemplate& channel = *Hub().difference;
    // The flags and the images do not match by name: ShowZemliLogo controls Image_Splash,
    // ShowOstraLogo Image_Brenlo and ShowKavoLogo Image_Velmora. This table is what links them.
    const std::pair<bool, Handle<Image>> logos[] = {
        {channel.ShowZemliLogo, Image_Splash},  {channel.ShowPindleLogo, Image_Pindle},
        {channel.ShowOstraLogo, Image_Brenlo},  {channel.ShowKavoLogo, Image_Velmora},
        {channel.ShowAgeLimit, Image_AgeLimit},
    };
    for (const auto& [isShown, logo] : logos)
        if (isShown && logo)
            tween::Fade(*logo, 1, kFadeSeconds);
    // The delay starts together with the fades, so a logo stands fully visible for 2 - 1 = 1
    // second. It also runs when no logo is shown.
    Hub().DelayDoAction(kLogoSeconds, {this, &GameApplication::HideSplashIcon});
}

void GameApplication::HideSplashIcon()
{
    // The first logo's fade carries the launch, so an application without a splash leaves its scene alone.
    const auto next = Hub().difference->ShowHealthTips ? &GameApplication::ShowHealthTips : &GameApplication::LoadSense;
    // This fade runs even if ShowZemliLogo is off, because its completion starts the next step.
    // The other logos get no callback, or that step would run once for each of them.
    if (Image_Splash)
        tween::Fade(*Image_Splash, 0, kFadeSeconds).OnComplete({this, next});
    for (const Handle<Image>& logo : {Image_Pindle, Image_Velmora, Image_AgeLimit, Image_Brenlo})
        if (logo)
            tween::Fade(*logo, 0, kFadeSeconds);
}

void GameApplication::ShowHealthTips()
{
    // Without the text there is no fade whose end could continue the launch, so the scene is
    // loaded at once.
    if (!Text_HealthTips)
    {
        LoadSense();
        return;
    }
    // This hold starts when the fade-in has ended, unlike that of the logos. The tips take 1 + 0.5
    // + 1 = 2.5 seconds, so the scene loads about 5.5 seconds after the logos begin to appear, or
    // 3 without tips.
    const auto hold = [this] { Hub().DelayDoAction(kHealthHoldSeconds, {this, &GameApplication::HideHealthTips}); };
    tween::Fade(*Text_HealthTips, 1, kFadeSeconds).OnComplete({this, hold});
}

void GameApplication::HideHealthTips()
{
    if (Text_HealthTips)
        tween::Fade(*Text_HealthTips, 0, kFadeSeconds).OnComplete({this, &GameApplication::LoadSense});
}

void GameApplication::LoadSense()
{
    LogInfo("开始加载主场景");
    // With an empty StartupScene the current scene stays.
    if (const std::string& scene = LaunchPlan::Current().StartupScene; !scene.empty())
        LoadingScene::GotoScene(scene);
}

Sequence GameApplication::WaitLoadSense()
{
    co_await Seconds(kPromptDelaySeconds);
    ShowATT();
}

void GameApplication::ShowATT()
{
    // Chooses among three ways: no request needed, an explanation first, or the request at once.
    // Both remote switches default to false, so without remote values no explanation appears.
    if (!NeedRequestAppTrackingTransparencyAuthorization(GetRemoteBool("attAppStoreReview", false)))
        LoadSense();
    else if (GetRemoteBool("attInduce", false) && Obj_Att)
        ExplainTracking();
    else
        OnClickShowATT();
}

void GameApplication::ExplainTracking()
{
    // Obj_Att is used without a test here, so callers must check it first, as ShowATT does. The
    // picture, the texts and the button may each be missing.
    Obj_Att->SetActive(true);
    if (Image_Att)
        tween::Fade(*Image_Att, 1, kPromptPictureSeconds);
    const std::pair<Handle<Text>, std::string_view> texts[] = {
        {Text_AttInfo, "@2013"}, {Text_AttInfo1, "@2014"}, {Text_AttInfo2, "@2015"}};
    for (const auto& [text, key] : texts)
        if (text)
            text->SetText(StoredText(key));
    // Either the button or the timer leads on, not both. With a button the explanation stays until
    // the player clicks; without one it closes after 3 seconds.
    if (Button_ShowATT)
        Button_ShowATT->onClick.Add(this, &GameApplication::OnClickShowATT);
    else
        StartSequence(WaitPlayClick());
}

void GameApplication::OnClickShowATT()
{
    if (Obj_Att)
        Obj_Att->SetActive(false);
    // LoadSense takes no argument, so the player's answer has no influence on the scene that
    // follows.
    RequestAppTrackingTransparencyAuthorization({this, &GameApplication::LoadSense});
}

Sequence GameApplication::WaitPlayClick()
{
    co_await Seconds(kPromptSeconds);
    OnClickShowATT();
}

void GameApplication::OnUpdate()
{
    Hub()._ActionMainManager.UpdateLogic();
}

void GameApplication::OnFocus(bool focused)
{
    // Clears on both changes of focus: on return the pending reminders are no longer needed, and
    // on leaving the old ones must go before the three new ones are added, or they would pile up.
    ClearAllLocalNotifications();
    if (!focused)
        AddCommonLocalNotifications(ReminderText("notify:nextday"), ReminderText("notify:thirdday"),
                                    ReminderText("notify:fourthday"));
}

} // namespace larkspur
