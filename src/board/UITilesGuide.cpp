/*
 * Opens the guide on the board's pop-up layer and closes it by button or after TimeStay seconds.
 */
#include "board/UITilesGuide.h"

#include "board/GameScene.h"
#include "core/GameManager.h"

namespace larkspur
{
namespace
{

constexpr char kAutoClose[] = "guide";

} // namespace

UITilesGuide& UITilesGuide::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UITilesGuide::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UITilesGuide::OnClickClose);
}

void UITilesGuide::UIAppear()
{
    Open();
    // Drops a timer left from an earlier showing, which would cut this one short.
    Hub().StopDoAction(kAutoClose);
    Hub().DelayDoAction(TimeStay, {this, &UITilesGuide::DisAppear}, kAutoClose);
}

void UITilesGuide::DisAppear()
{
    Close();
}

} // namespace larkspur
