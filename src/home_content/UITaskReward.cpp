/*
 * Shows the amounts from the TaskReward parameter and pays them when the close button is tapped.
 * Init() parses them into mGold and mCrystals, which feed both the labels and the payment. The tap
 * books the amounts first and then starts the icon flights and the counting of the balances, while
 * WaitShowRes() closes the panel after 2.5 seconds. With no reward to collect, the tap just closes
 * it.
 */
#include "home_content/UITaskReward.h"

#include "core/GameManager.h"
#include "core/effects/IconFlight.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "data/tables/OrlaineTemplate.h"
#include "home/StoreScene.h"
#include "home_content/UITaskBoard.h"

namespace larkspur
{
namespace
{

constexpr float kPayOutSeconds = 2.5f;
constexpr float kRefillDelay = 0.5f;
constexpr float kRefillSeconds = 0.5f;

} // namespace

UITaskReward& UITaskReward::Create()
{
    return CreateUnder(StoreScene::Instance()->ccUIPopLayerTransform());
}

void UITaskReward::Init()
{
    const std::string& reward = Hub().Parameters().TaskReward;
    const std::vector<std::string> amounts = Split(reward, ",");
    const std::optional<int> gold = ParseNumber<int>(amounts.front());
    const std::optional<int> crystals = ParseNumber<int>(amounts.back());
    // "300,20" splits into two parts, front 300 and back 20. A lone "300" would be front and back
    // at once and parse twice, so the size is checked too.
    if (amounts.size() != 2 || !gold || !crystals)
        throw std::runtime_error(fmt::format("The task reward \"{}\" is not \"gold,crystals\"", reward));

    mGold = *gold;
    mCrystals = *crystals;
    ccMoneyNumber_Text().SetText(fmt::format("+{}", mGold));
    ccDrillNumber_Text().SetText(fmt::format("+{}", mCrystals));
    ccButtonClose_Button().onClick.Add(this, &UITaskReward::OnClickClose);
}

void UITaskReward::UIAppear()
{
    // OnClickClose() hides the button, so each showing has to bring it back.
    ccButtonClose().SetActive(true);
    Open("1006");
}

void UITaskReward::DisAppear()
{
    Close();
}

void UITaskReward::OnClickClose()
{
    // Hidden before anything is paid, so a second tap can't pay again while the panel stays up for
    // the flights.
    ccButtonClose().SetActive(false);
    PlayerData& player = PlayerData::Instance();
    if (!player.HasRewardGet())
        return DisAppear();

    player.AddCrystal(mCrystals, "taskGift", true);
    player.AddGold(mGold, "taskGift", true);
    player.AddGetScore();
    FlyRes();

    if (const Handle<UITaskBoard> board = UITaskBoard::Instance())
    {
        board->ccCharge_Image().SetFillAmount(0);
        board->UpdateFillAmount(kRefillSeconds, kRefillDelay);
    }
}

void UITaskReward::FlyRes()
{
    StartSequence(WaitFly(ccImgCash(), false));
    StartSequence(WaitFly(ccImgCrystal(), true));
    StartSequence(UpdateRes(kCountUpDelay, kCountUpSeconds));
    StartSequence(WaitShowRes());
}

Sequence UITaskReward::WaitFly(Handle<GameObject> objFly, bool isCrystal)
{
    StoreScene& home = *StoreScene::Instance();
    if (isCrystal)
        return FlyIcons({.icon = kCrystalIcon, .from = objFly, .to = home.ccDrillIcon()});
    return FlyIcons({.icon = kGoldIcon, .from = objFly, .to = home.ccMoneyIcon()});
}

Sequence UITaskReward::UpdateRes(float delay, float changeTime)
{
    StoreScene& home = *StoreScene::Instance();
    return CountUpBalances(home.ccMoneyNumber_Text(), home.ccDrillNumber_Text(), delay, changeTime);
}

Sequence UITaskReward::WaitShowRes()
{
    co_await Seconds(kPayOutSeconds);
    DisAppear();
}

} // namespace larkspur
