#include "level_panels/UILoseLife.h"

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/scenes/LoadingScene.h"
#include "data/PlayerData.h"

namespace larkspur
{

UILoseLife& UILoseLife::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UILoseLife::Init()
{
    ccButtonGiveUp_CustomButton().onClick.Add(this, &UILoseLife::OnClickGiveUp);
    ccButtonPlay_CustomButton().onClick.Add(this, &UILoseLife::OnClickPlay);
    ccButtonClose_CustomButton().onClick.Add(this, &UILoseLife::OnClickClose);
}

void UILoseLife::UIAppear()
{
    Open();
}

void UILoseLife::DisAppear()
{
    Close();
}

void UILoseLife::OnClickGiveUp()
{
    LoadingScene::GotoScene(kHomeScene);

    PlayerData& player = PlayerData::Instance();
    Hub().TrackWithGroup("qx_end_lev", {{"play_lev", player.GetShowLevel()},
                                        {"result", "incomplete"},
                                        {"duration", GameScene::Instance()->GameTimeDuration},
                                        {"behavior", ""},
                                        {"multipleDrill", 0},
                                        {"levelEndMoney", 0},
                                        {"levelEndDrill", 0},
                                        {"failTimes", player.GetLevelFailTimes()},
                                        {"lifeNub", player.GetLifeCount()}});
    Hub().TrackWithGroup("qx_lev_backhome", {{"behavior", "giveup"}});
}

void UILoseLife::OnClickPlay()
{
    DisAppear();
    Hub().TrackWithGroup("qx_lev_backhome", {{"behavior", "goon"}});
}

void UILoseLife::OnClickClose()
{
    DisAppear();
}

} // namespace larkspur
