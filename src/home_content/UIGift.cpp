/*
 * Pops up a gift box that leads to the reward panel. UIAppear starts the sound and the pop effect
 * with both buttons disabled, and enables them after a delay. Either button runs the same handler,
 * which removes this panel and then opens the reward.
 */
#include "home_content/UIGift.h"

#include "core/GameManager.h"
#include "home/StoreScene.h"
#include "home_content/UITaskReward.h"

namespace larkspur
{
namespace
{

// So that a tap meant for the task board does not open the gift unseen.
constexpr float kTapDelay = 1;

} // namespace

UIGift& UIGift::Create()
{
    return CreateUnder(StoreScene::Instance()->ccUIFrontTransform());
}

void UIGift::Init()
{
    ccButton_Button().onClick.Add(this, &UIGift::OnClickGift);
    ccGiftIcon_Button().onClick.Add(this, &UIGift::OnClickGift);
    ccButton().SetActive(false);
}

void UIGift::UIAppear()
{
    UIPanel::UIAppear();
    Hub().PlaySoundEffect("1021");
    SetButtonsEnabled(false);
    Object().SetActive(true);
    StartSequence(Hub().WaitPopWindowEffect(ccFrame()));

    const auto allowTaps = [this] {
        ccButton().SetActive(true);
        SetButtonsEnabled(true);
    };
    Hub().DelayDoAction(kTapDelay, {this, allowTaps});
}

void UIGift::DisAppear()
{
    UIPanel::DisAppear();
    // Hiding would not be enough: the task board takes an existing UIGift as a gift still on offer
    // and would not bring another.
    Object().Destroy();
}

void UIGift::SetButtonsEnabled(bool enabled)
{
    ccButton_Button().SetEnabled(enabled);
    ccGiftIcon_Button().SetEnabled(enabled);
}

void UIGift::OnClickGift()
{
    // The panel's object is given up here, so the lines that follow must not use its members.
    DisAppear();
    LogInfo("点击获取奖励");
    UITaskReward::Create().UIAppear();
}

} // namespace larkspur
