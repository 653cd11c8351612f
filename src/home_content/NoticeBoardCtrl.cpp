/*
 * Takes a notice through its life by delayed calls: it appears, stays, plays its leaving
 * animation, moves the story on and is removed. One hide is pending at a time, so HideBoard
 * replaces the longer wait that InitShowInfo began.
 */
#include "home_content/NoticeBoardCtrl.h"

#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "engine/scene/Fields.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{
namespace
{

constexpr float kShowDelay = 0.5f;
constexpr float kStaySeconds = 3;
constexpr float kQuickStaySeconds = 0.1f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kLingerSeconds = 1;

} // namespace

void NoticeBoardCtrl::Describe(Fields& fields)
{
    fields("Text_Info", Text_Info);
    fields("_Animator", _Animator);
}

void NoticeBoardCtrl::InitShowInfo(std::string_view infoKey)
{
    Text_Info->SetText(StoredText(infoKey));
    Hub().DelayDoAction(kShowDelay, {this, [this] { Object().SetActive(true); }});
    HideAfter(kStaySeconds);
}

void NoticeBoardCtrl::HideBoard()
{
    HideAfter(kQuickStaySeconds);
}

void NoticeBoardCtrl::HideAfter(float seconds)
{
    // Once the board is leaving, another hide could call NextAction a second time and skip a story
    // step.
    if (mLeaving)
        return;
    CancelCalls("Hide");
    CallAfter("Hide", seconds, [this] { Hide(); });
}

void NoticeBoardCtrl::Hide()
{
    mLeaving = true;
    _Animator->SetTrigger("Hide");
    CallAfter("MoveOn", kLeaveSeconds, [this] {
        TalkActionSystem::Instance().NextAction();
        AutoDestory::After(Object(), kLingerSeconds);
    });
}

} // namespace larkspur
