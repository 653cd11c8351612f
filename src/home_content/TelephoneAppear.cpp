/*
 * Presents one story step as a ringing telephone and moves the queue on when it is answered.
 * UIAppear fills the texts and picture from the step's row and starts the ringing with the button
 * disabled. Answering triggers the "stop" animation, then schedules both the destruction of the
 * call and NextAction for 0.3 seconds later.
 */
#include "home_content/TelephoneAppear.h"

#include "core/effects/AutoDestory.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"
#include "home_content/Talk.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{
namespace
{

constexpr float kRingSeconds = 2;
constexpr float kLeaveSeconds = 0.3f;

} // namespace

void TelephoneAppear::Describe(Fields& fields)
{
    fields("Text_TalkInfo", Text_TalkInfo);
    fields("Text_Name", Text_Name);
    fields("Image_Icon", Image_Icon);
    fields("Animator_Telephone", Animator_Telephone);
    fields("Button_Click", Button_Click);
}

void TelephoneAppear::OnCreate()
{
    LocalizeTexts(Object());
    Button_Click->onClick.Add(this, &TelephoneAppear::OnClickJumpToNextAction);
}

void TelephoneAppear::UIAppear(const TalkActionTemplate& tt)
{
    // Stays disabled for the two seconds of ringing, so an early tap cannot cut it short.
    Button_Click->SetEnabled(false);
    Text_TalkInfo->SetText(talk::TextOf(tt.TalkInfo));
    Text_Name->SetText(talk::TextOf(tt.TalkTitle));
    Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, tt.NPCPicPath));
    Animator_Telephone->SetTrigger("play");
    Hub().DelayDoAction(kRingSeconds, {this, [this] { Button_Click->SetEnabled(true); }});
}

void TelephoneAppear::OnClickJumpToNextAction()
{
    // Disabled before anything else: a second tap within the 0.3 seconds would schedule NextAction
    // twice, and the queue would lose a step.
    Button_Click->SetEnabled(false);
    Animator_Telephone->SetTrigger("stop");
    AutoDestory::After(Object(), kLeaveSeconds);
    // It belongs to the scene, as the call may be gone by then.
    Hub().DelayDoAction(kLeaveSeconds,
                        {StoreScene::Instance().Get(), [] { TalkActionSystem::Instance().NextAction(); }});
}

} // namespace larkspur
