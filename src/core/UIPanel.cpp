/*
 * Shows and hides a pop-up and sets the hub's flag that a panel is open. Each opening raises a
 * count; closing schedules a delayed step that remembers the count and gives up if it has changed.
 * HandOver has to come after the opening, which resets it, and before that step runs.
 */
#include "core/UIPanel.h"

#include "core/GameManager.h"
#include "engine/graphics/Image.h"

namespace larkspur
{
namespace
{

// Larger than any screen, wherever the panel stands.
constexpr float kTapShieldSide = 8000;

} // namespace

void UIPanel::UIAppear()
{
    Hub().InOpenUI = true;
}

void UIPanel::DisAppear()
{
    Hub().InOpenUI = false;
}

void UIPanel::Open(std::string_view sound)
{
    // The qualified call skips a derived panel's override of UIAppear.
    UIPanel::UIAppear();
    if (!sound.empty())
        Hub().PlaySoundEffect(sound);
    PlayOpening();
}

void UIPanel::Close(Action then)
{
    PlayClosing();
    DeactivateAfter(kHideSeconds, std::move(then));
}

void UIPanel::PlayOpening()
{
    ++mOpenings;
    mHandedOver = false;
    SetClosing(false);
    Object().SetActive(true);
    mAnimator().SetTrigger("play");
}

void UIPanel::PlayClosing()
{
    SetClosing(true);
    mAnimator().SetTrigger("stop");
}

void UIPanel::DeactivateAfter(float seconds, Action then)
{
    const auto finish = [panel = Handle(this), opening = mOpenings, then = std::move(then)] {
        // A panel closed in opening 3 and shown again as 4 stops the old step here: it stays
        // visible, the flag stays set and `then` is not run.
        if (panel && panel->mOpenings != opening)
            return;
        if (!panel || !panel->mHandedOver)
            Hub().InOpenUI = false;
        if (panel)
            panel->Object().SetActive(false);
        then();
    };
    Hub().DelayDoAction(seconds, {kUnowned, finish});
}

void UIPanel::Prepare()
{
    Object().SetActive(false);
    LocalizeTexts(Object());
    Init();
}

void UIPanel::SetClosing(bool closing)
{
    mClosing = closing;
    if (!mTapShield)
    {
        mTapShield = GameObject::Create("TapShield", &Object());
        mTapShield->SetSize(Vec2(kTapShieldSide));
        mTapShield->AddComponent<Image>().SetTakesTaps(true);
    }
    mTapShield->SetAsLastSibling();
    mTapShield->SetActive(closing);
}

} // namespace larkspur
