/*
 * Lets the player give up, which loads the home scene and reports the level as incomplete, or
 * stay, which just hides the panel; both answers share one event and differ in its behavior value.
 */
#include "level_panels/UILoseLife.h"

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/scenes/LoadingScene.h"
#include "level_panels/LevelEnd.h"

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
    TrackLevelEnd({.result = "incomplete", .behavior = ""});
    Hub().TrackWithGroup("qx_lev_backhome", {{"behavior", "giveup"}});
}

void UILoseLife::OnClickPlay()
{
    DisAppear();
    Hub().TrackWithGroup("qx_lev_backhome", {{"behavior", "goon"}});
}

// Hides like OnClickPlay but sends no event, so a plain close is not counted as "goon".
void UILoseLife::OnClickClose()
{
    DisAppear();
}

} // namespace larkspur
