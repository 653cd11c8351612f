#include "shop/UISetting.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "core/scenes/LoadingScene.h"
#include "core/scenes/SceneBase.h"
#include "core/tracking/ABTestManager.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/storage/Store.h"

namespace larkspur
{
namespace
{

constexpr int kTapsToOpen = 9;
constexpr int kCheatAmount = 10000;
constexpr int kGroupCount = 3;

constexpr float kFlashSeconds = 0.2f;
constexpr Color kFlashColor{1, 0, 0, 1};
constexpr Color kAfterFlashColor{0.7f, 0.7f, 0.7f, 1};

} // namespace

void UISetting::OnClickSettingButton()
{
    Text& version = ccSettingVersion_Text();
    const auto fade = [&version] { tween::Tint(version, kAfterFlashColor, kFlashSeconds); };
    tween::KillTarget(version);
    tween::Tint(version, kFlashColor, kFlashSeconds).OnComplete({&version, fade});

    if (++Count >= kTapsToOpen)
        ccCheatingPoint().SetActive(true);
}

void UISetting::OnClickCheatingClose()
{
    ccCheatingPoint().SetActive(false);
}

void UISetting::OnClickShowAdDebugger()
{
    App().ShowAdDebugger();
}

void UISetting::OnClickAddCrystal()
{
    PlayerData::Instance().AddCrystal(kCheatAmount, "cheat", true);
    ShowNumber(SceneBase::Current()->ccDrillNumber_Text(), PlayerData::Instance().GetCrystalNumber());
}

void UISetting::OnClickAddGold()
{
    PlayerData::Instance().AddGold(kCheatAmount, "cheat", true);
    ShowNumber(SceneBase::Current()->ccMoneyNumber_Text(), PlayerData::Instance().GetGoldNumber());
}

// The running game keeps its group; the next launch takes the written one.
void UISetting::OnClickResetAbt()
{
    const std::string key = ABTestManager::SavedKey();
    if (!Store::HasKey(key))
    {
        Hub().ShowTips("没有abt数据无法使用该功能");
        return;
    }
    Store::SetInt(key, AbtTempValue);
    Hub().ShowTips(fmt::format("当前随机的配置为{0}组重启后生效", AbtTempValue));
    AbtTempValue = (AbtTempValue + 1) % kGroupCount;
}

void UISetting::OnClickCopyDeviceInfo()
{
    App().WriteText2Pasteboard(App().deviceInfo());
}

void UISetting::OnClickJumpAppointLevel()
{
    ccCheatingPoint().SetActive(false);
    Object().SetActive(false);
    UIPanel::DisAppear();

    const std::string& typed = ccInputFieldJumpAppointLevel_InputField().Value();
    if (typed.empty())
    {
        Hub().ShowTips("请输入正确的关卡");
        return;
    }
    const int level = ParseNumber<int>(typed).value_or(0);
    if (level < 1 || !LevelTemplate::Tem(level))
    {
        Hub().ShowTips("输入的关卡不存在");
        return;
    }
    PlayerData::Instance().SetLevel(level);
    LoadingScene::GotoScene(kBoardScene);
}

} // namespace larkspur
