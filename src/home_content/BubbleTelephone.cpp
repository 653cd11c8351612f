/*
 * Grows a phone chat by one cloned message for each talk row it is given. ShowBubbleInfo fills the
 * clone, appends it to TalkList and takes its place from GetNextBubblePos, which relies on the
 * newest message being last in that list. A tap then moves the queue on or, after the chat's last
 * message, starts a transition and empties the chat before moving on.
 */
#include "home_content/BubbleTelephone.h"

#include "core/KavoUtils.h"
#include "core/effects/Transitions.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"
#include "home_content/Talk.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{
namespace
{

constexpr float kPopSeconds = 0.1f;
constexpr int kPlateMargin = 20;
// The chat's place before it has scrolled.
constexpr float kTopY = 430;
// A message that lies this far below the first one is scrolled up, to the second distance.
constexpr int kOutOfSight = 850;
constexpr int kInSight = 820;
constexpr float kScrollSeconds = 0.3f;

} // namespace

void BubbleTelephone::Describe(Fields& fields)
{
    fields("Image_Icon", Image_Icon);
    fields("Text_Name", Text_Name);
    fields("Model_BubbleItemL", Model_BubbleItemL);
    fields("Model_BubbleItemR", Model_BubbleItemR);
    fields("Trans_MovePoint", Trans_MovePoint);
    fields("Button_NextAction", Button_NextAction);
}

void BubbleTelephone::OnCreate()
{
    LocalizeTexts(Object());
    Button_NextAction->onClick.Add(this, &BubbleTelephone::OnClickNextAction);
}

void BubbleTelephone::ShowBubbleInfo(const TalkActionTemplate& row)
{
    // Head, name and scroll place are set once per chat; EndChat raises the flag again for the
    // next one.
    if (std::exchange(isFirst, false))
    {
        Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, row.NPCPicPath));
        Text_Name->SetText(talk::TextOf(row.TalkTitle));
        Trans_MovePoint->SetLocalY(kTopY);
    }
    _TalkActionTemplate = &row;

    const bool isLeft = row.TalkSide == "L";
    const GameObject& model = isLeft ? *Model_BubbleItemL : *Model_BubbleItemR;
    GameObject& message = model.Clone(model.Parent());
    message.SetLocalScale(0);
    tween::Scale(message, 1, kPopSeconds);
    message.SetActive(true);

    auto& item = message.Get<BubbleTelephoneItem>();
    if (row.TalkInfo)
        item.InitShowInfo(*row.TalkInfo, row.NPCPicPath);
    // Must come before GetNextBubblePos, which leaves out the last entry as the message being
    // placed.
    TalkList.emplace_back(item);
    message.SetLocalPosition(GetNextBubblePos(isLeft));
    Button_NextAction->SetEnabled(true);
}

Vec3 BubbleTelephone::GetNextBubblePos(bool /*isL*/)
{
    int depth = 0;
    // Sums the room of the earlier messages only. After one of 1 line and one of 3, that is 100 +
    // 180, so the new message lies at -280.
    for (std::size_t i = 0; i + 1 < TalkList.size(); ++i)
        depth += TalkList[i]->AddScaleY * BubbleTelephoneItem::kLineHeight + EachItemSharp + kPlateMargin;
    // At a depth of 900 the chat moves to 430 + 900 - 820 = 510.
    if (depth >= kOutOfSight)
        tween::MoveLocalY(*Trans_MovePoint, kTopY + depth - kInSight, kScrollSeconds);
    return {0, -depth, 0};
}

void BubbleTelephone::OnClickNextAction()
{
    // Stays off until the next ShowBubbleInfo, so a second tap cannot skip a step or end the chat
    // twice.
    Button_NextAction->SetEnabled(false);
    if (_TalkActionTemplate->TalkType != talk::kLastMessage)
        return TalkActionSystem::Instance().NextAction();

    StoreScene::Instance()->StartTransition();
    Hub().DelayDoAction(TurnBgCamEffect::kClosedAfterSeconds, {this, &BubbleTelephone::EndChat});
}

void BubbleTelephone::EndChat()
{
    for (const Handle<BubbleTelephoneItem>& item : TalkList)
        item->Object().Destroy();
    TalkList.clear();
    isFirst = true;
    Object().SetActive(false);
    TalkActionSystem::Instance().NextAction();
}

} // namespace larkspur
