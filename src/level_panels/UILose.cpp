/*
 * Shows a notice of a lost level and loads the board scene anew when its button is clicked; the
 * texts are set once at creation, while each showing activates the panel and plays the pop effect.
 */
#include "level_panels/UILose.h"

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/scenes/LoadingScene.h"

namespace larkspur
{

UILose& UILose::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UILose::Init()
{
    Object().SetActive(true); // unlike the other panels, it shows from its creation
    ccButton_Button().onClick.Add(this, &UILose::OnClickButtonConfirm);
    ccButtonText_Text().SetText(StoredText("@0408"));
    ccTextInfo_Text().SetText(StoredText("@0407"));
}

void UILose::UIAppear()
{
    UIPanel::UIAppear();
    Object().SetActive(true);
    StartSequence(Hub().WaitPopWindowEffect(ccLosePoint()));
}

void UILose::OnClickButtonConfirm()
{
    LoadingScene::GotoScene(kBoardScene);
}

} // namespace larkspur
