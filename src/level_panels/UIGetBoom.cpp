/*
 * Turns a rewarded ad into a boom on the board by way of one flag: the reward and the close button
 * both hide the panel through DisAppear, and the callback at the end of that hide strikes only if
 * WatchAd was set.
 */
#include "level_panels/UIGetBoom.h"

#include "board/GameScene.h"
#include "core/RewardedAd.h"

namespace larkspur
{

UIGetBoom& UIGetBoom::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UIGetBoom::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIGetBoom::OnClickClose);
    ccButtonAd_Button().onClick.Add(this, &UIGetBoom::OnClickAd);
}

void UIGetBoom::UIAppear()
{
    WatchAd = false;
    ccshine().SetActive(true);
    Open();
}

void UIGetBoom::DisAppear()
{
    ccshine().SetActive(false);
    Close({this, &UIGetBoom::StrikeIfEarned});
}

void UIGetBoom::OnClickClose()
{
    DisAppear();
}

void UIGetBoom::OnClickAd()
{
    WatchRewardedAd({.place = EnumAdPosition::ToolTilesPopBoom,
                     .buttons = {ccButtonAd_Button()},
                     .rewarded = {this, &UIGetBoom::EarnBoom}});
}

void UIGetBoom::EarnBoom()
{
    // Set before the hide starts, since StrikeIfEarned reads it when a hide ends.
    WatchAd = true;
    DisAppear();
}

// Closing during the ad makes two hides end, but one ad is worth one boom.
void UIGetBoom::StrikeIfEarned()
{
    if (std::exchange(WatchAd, false))
        GameScene::Instance()->UIBoom();
}

} // namespace larkspur
