/*
 * Raises a notice in the home scene's pop layer; one button merely closes it, the other replaces
 * it with the pre-level panel.
 */
#include "home_content/UITaskNoRes.h"

#include "home/StoreScene.h"
#include "home_content/UITaskBoard.h"
#include "level_panels/UIGame.h"

namespace larkspur
{

UITaskNoRes& UITaskNoRes::Create()
{
    return CreateUnder(StoreScene::Instance()->ccUIPopLayerTransform());
}

void UITaskNoRes::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UITaskNoRes::OnClickClose);
    ccButtonFree_Button().onClick.Add(this, &UITaskNoRes::OnClickGame);
}

void UITaskNoRes::UIAppear()
{
    Open("1004");
    // There may be no board, so the handle is tested before its row buttons are enabled.
    if (const Handle<UITaskBoard> board = UITaskBoard::Instance())
        board->SetRowButtonsEnabled(true);
}

void UITaskNoRes::DisAppear()
{
    Close();
}

void UITaskNoRes::OnClickClose()
{
    DisAppear();
}

void UITaskNoRes::OnClickGame()
{
    Object().SetActive(false);
    UIGame::ShowAtHome("taskNoMoney");
}

} // namespace larkspur
