/*
 * Shows the picture from the story queue's head step and moves the queue on when the button is
 * tapped. That step must stay at the head while the panel is up, because NextAction drops
 * whichever step is there.
 */
#include "home_content/UINpcHelp.h"

#include "core/widgets/UGUIAtlas.h"
#include "data/tables/TalkActionTemplate.h"
#include "home/StoreScene.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{

UINpcHelp& UINpcHelp::Create()
{
    return CreateUnder(StoreScene::Instance()->ccUIPopLayerTransform());
}

void UINpcHelp::Init()
{
    ccButtonHelp_Button().onClick.Add(this, &UINpcHelp::OnClickHelp);
}

void UINpcHelp::UIAppear()
{
    // Without a current step the panel still opens, with the picture it already had.
    if (const TalkActionData* step = TalkActionSystem::Instance().GetCurrentAction())
        ccNpcIcon_Image().SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, step->TalkTemplate->NPCPicPath));
    Open("1004");
}

void UINpcHelp::OnClickHelp()
{
    Close();
    TalkActionSystem::Instance().NextAction();
}

} // namespace larkspur
