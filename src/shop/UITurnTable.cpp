#include "shop/UITurnTable.h"

#include "core/DebugTool.h"
#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/IconFlight.h"
#include "data/PlayerData.h"
#include "data/tables/OrlaineTemplate.h"
#include "data/tables/TurnTableTemplate.h"
#include "home/StoreScene.h"
#include "shop/RollItem.h"

#include <cmath>

namespace larkspur
{
namespace
{

constexpr float kLeaveSeconds = 1;
constexpr float kFullTurn = 360;
constexpr float kSpinDegrees = 15 * kFullTurn;
constexpr float kSpinSeconds = 5;

// From the moment at which the wheel stops.
constexpr float kCountDelay = 1;
constexpr float kPrizeShowSeconds = 2;
constexpr float kBurstSeconds = 4;

constexpr float kCountSeconds = 1;
constexpr float kFireworksSeconds = 10;
constexpr int kPrizeIcons = 10;

StoreScene& Home()
{
    return *StoreScene::Instance();
}

void Grant(const TurnTableTemplate& prize)
{
    PlayerData& player = PlayerData::Instance();
    switch (prize.RewardType)
    {
    case RewardType::drill: player.AddCrystal(prize.RewardCount, "turntable", false); break;
    case RewardType::heart: player.SetUnLimitTimeSpan(prize.RewardCount); break;
    case RewardType::money: player.AddGold(prize.RewardCount, "turntable", false); break;
    case RewardType::remap: player.AddRemapTool(prize.RewardCount); break;
    case RewardType::tips: player.AddTipsTool(prize.RewardCount); break;
    default: break;
    }
    player.SetTurnTableIndex(prize.PrizeRound);
    Hub().TrackWithGroup("qx_turn_click",
                         {{"item_id", prize.key}, {"item_nub", prize.RewardCount}, {"spin_num", prize.PrizeRound}});
}

void CountUpBar()
{
    Hub().UpgradeResItem(kCountSeconds);
}

void PutPlayButtonBack()
{
    Home().ccGameButton().SetParent(&Home().ccGameButtonPoint());
    Home().ccGameButton_Button().SetEnabled(true);
}

} // namespace

UITurnTable& UITurnTable::Create()
{
    return CreateUnder(Home().ccUIPopLayerTransform());
}

void UITurnTable::PopUpIfDue()
{
    if (Hub().IsPopOutRoll || PlayerData::Instance().GetShowLevel() < Hub().Parameters().OpenRollLv)
        return;

    Create().UIAppear();
    Hub().IsPopOutRoll = true;
    Hub().TrackWithGroup("qx_turn_intype", {{"type", 0}});
}

void UITurnTable::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UITurnTable::OnClickClose);
    ccMiddleBg_Button().onClick.Add(this, &UITurnTable::OnClickRoll);

    GameObject& model = ccItemModel();
    for (const auto& [key, prize] : TurnTableTemplate::Dic())
    {
        RollItem& sector = model.Clone(model.Parent()).Get<RollItem>();
        sector.InitRollItemInfo(*prize);
        sector.Object().SetActive(true);
        RollItemDic[sector.PrizeIndex] = sector;
    }
    ShowSpinsLeft();
}

void UITurnTable::ShowSpinsLeft()
{
    ccLeftCount_Text().SetText(FormatText("@3035", kSpinCount - PlayerData::Instance().GetTurnTableIndex()));
}

void UITurnTable::UIAppear()
{
    ccButtonClose_Button().SetEnabled(true);
    Open("1008");
}

void UITurnTable::DisAppear()
{
    UIPanel::DisAppear();
    PlayClosing();
    DeactivateAfter(kLeaveSeconds);
}

void UITurnTable::SetButtonsEnabled(bool enabled)
{
    ccMiddleBg_Button().SetEnabled(enabled);
    ccButtonClose_Button().SetEnabled(enabled);
}

void UITurnTable::OnClickClose()
{
    ccButtonClose_Button().SetEnabled(false);
    DisAppear();
}

void UITurnTable::OnClickRoll()
{
    Hub().PlaySoundEffect("1022");
    const int used = PlayerData::Instance().GetTurnTableIndex();
    if (used >= kSpinCount)
    {
        DebugTool::Instance().Log("你已经获取到所有奖励KEY");
        return;
    }

    RollItem& sector = *RollItemDic.at(used + 1);
    WatchRewardedAd({.place = EnumAdPosition::Turntable,
                     .buttons = {ccMiddleBg_Button(), ccButtonClose_Button()},
                     .grant = [&prize = sector.Prize()] { Grant(prize); },
                     .rewarded = {&sector, [this, &sector] { Spin(sector); }}});
}

void UITurnTable::Spin(RollItem& sector)
{
    SetButtonsEnabled(false);
    ShowSpinsLeft();

    // Every spin ends on an angle of its own, so the turns of the last one are taken off first.
    GameObject& disc = ccInner();
    disc.SetLocalRotation(disc.LocalRotation() - kFullTurn * std::floor(disc.LocalRotation() / kFullTurn));
    tween::Rotate(disc, -kSpinDegrees - sector.Angle(), kSpinSeconds)
        .SetEase(Ease::InOutCubic)
        .OnComplete({&sector, [this, &sector] { ShowPrize(sector); }});
}

void UITurnTable::ShowPrize(RollItem& sector)
{
    SpawnEffect("Effect/unlock", Home().ccUITopLayerTransform(), Vec3(0), kBurstSeconds);
    Hub().PlaySoundEffect("1008");

    switch (const RewardType kind = sector.Prize().RewardType)
    {
    case RewardType::drill: FlyDrill(); break;
    case RewardType::heart: FlyHeart(); break;
    case RewardType::money: FlyMoney(); break;
    case RewardType::remap:
    case RewardType::tips: FlyTool(kind); break;
    default: break;
    }
    sector.MarkAsWon();
    Hub().DelayDoAction(kPrizeShowSeconds, {this, [this, spin = sector.PrizeIndex] { FinishSpin(spin); }});
}

void UITurnTable::FinishSpin(int spin)
{
    if (spin < kSpinCount)
    {
        SetButtonsEnabled(true);
        return;
    }
    Home().ccRollPoint().SetActive(false);
    SpawnEffect("Effect/finish", Home().ccUITopLayerTransform(), Vec3(0), kFireworksSeconds);
    Hub().PlaySoundEffect("1006");
    DisAppear();
}

void UITurnTable::FlyHeart()
{
    StartSequence(WaitFly(kUnlimitedHeartIcon, Home().ccHeartIcon()));
    Home().TimeLimitLeft = static_cast<float>(PlayerData::Instance().GetUnLimitTimeSpan());
}

void UITurnTable::FlyDrill()
{
    StartSequence(WaitFly(kCrystalIcon, Home().ccDrillIcon()));
    Hub().DelayDoAction(kCountDelay, {this, CountUpBar});
}

void UITurnTable::FlyMoney()
{
    StartSequence(WaitFly(kGoldIcon, Home().ccMoneyIcon()));
    Hub().DelayDoAction(kCountDelay, {this, CountUpBar});
}

// Tools have no counter at home. They fly into the play button, which is lifted above the veil for them.
void UITurnTable::FlyTool(RewardType rewardType)
{
    GameObject& playButton = Home().ccGameButton();
    playButton.SetParent(&Object());
    Home().ccGameButton_Button().SetEnabled(false);
    StartSequence(WaitFly(rewardType == RewardType::tips ? kTipsIcon : kRemapIcon, playButton));
    Hub().DelayDoAction(kPrizeShowSeconds, {this, PutPlayButtonBack});
}

Sequence UITurnTable::WaitFly(std::string_view icon, GameObject& target)
{
    // Beside the panel, so that they still land when it closes.
    return FlyIcons(
        {.icon = icon, .from = ccFlyPoint(), .to = target, .count = kPrizeIcons, .layer = Object().Parent()});
}

} // namespace larkspur
