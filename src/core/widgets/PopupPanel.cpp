/*
 * Shows and hides a pop-up by starting delayed tweens on its root, backdrop and content.
 * mShowAction decides which parts FindParts demands and whether the content scales or fades.
 * mIsPanelShow changes as soon as a tween is started, not when it ends. Hiding finishes in the
 * completion of the last tween, which lowers the shared count, calls back and destroys the object.
 */
#include "core/widgets/PopupPanel.h"

#include "core/KavoUtils.h"
#include "engine/graphics/GraphicTweens.h"

namespace larkspur
{
namespace
{

constexpr float kFadeSeconds = 0.5f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kBackdropAlpha = 0.5f;

// A negative delay counts as none. Unscaled time keeps the pop-up moving while the game's time
// stands still.
Tween After(float delay, Tween tween)
{
    return tween.SetDelay(delay > 0 ? delay : 0).SetUnscaled();
}

template <class T>
T* FindOnChild(GameObject& parent, std::string_view name)
{
    const GameObject* child = KavoUtils::FindGameObjectByName(parent, name);
    return child ? child->Find<T>() : nullptr;
}

} // namespace

bool PopupPanel::doPanelClickedAction(ShowAction sa, bool needSwitch, float delay)
{
    // Both are stored before Show, because FadeIn reads them. They stay for later calls too, and
    // FadeOut adds the same delay to its own.
    mFadeInDelay = delay;
    mShowAction = sa;
    if (!mIsPanelShow)
        Show();
    else if (needSwitch)
        Hide();
    return mIsPanelShow;
}

void PopupPanel::Show()
{
    mIsPanelShow = true;
    FadeIn({});
}

void PopupPanel::Hide(Action cb, float destroyDelay)
{
    mIsPanelShow = false;
    FadeOut(std::move(cb), destroyDelay);
}

void PopupPanel::FadeIn(Action completion)
{
    PopPanelShowCount::AddCount();
    if (auto* group = Object().Find<CanvasGroup>())
    {
        // Made invisible at once, not by the tween: the tween may start late, and the panel would
        // stand there in full until then.
        group->SetAlpha(0);
        After(mFadeInDelay, tween::Fade(*group, 1, kFadeSeconds));
    }

    const std::optional<Parts> parts = FindParts();
    if (!parts)
        return;
    parts->backdrop->SetAlpha(0);
    After(mFadeInDelay, tween::Fade(*parts->backdrop, kBackdropAlpha, parts->scaled ? kScaleSeconds : kFadeSeconds));
    if (!parts->scaled)
        return;
    // Starts from nothing for the same reason; OutBack then overshoots mShowScaleRate a little
    // before settling on it.
    parts->scaled->SetLocalScale(0);
    After(mFadeInDelay, tween::Scale(*parts->scaled, mShowScaleRate, kScaleSeconds))
        .SetEase(Ease::OutBack)
        .OnComplete(std::move(completion));
}

void PopupPanel::FadeOut(Action completion, float destroyDelay)
{
    if (auto* group = Object().Find<CanvasGroup>())
        After(0, tween::Fade(*group, 0, kFadeSeconds));

    const std::optional<Parts> parts = FindParts();
    if (!parts)
        return;
    // With a fade-in delay of 0.2 and a destroyDelay of 0.5, the content starts to go after 0.7
    // seconds and a scaled pop-up is destroyed after 1.0.
    const float delay = mFadeInDelay + destroyDelay;
    // The count is lowered before the completion runs, so that a callback asking NoShowPopPanel no
    // longer finds this pop-up counted. Destroying comes last, since the steps before it still
    // belong to a living panel.
    const Action finish(this, [this, completion] {
        PopPanelShowCount::SubCount();
        completion();
        Object().Destroy();
    });
    if (parts->scaled)
    {
        After(0, tween::Fade(*parts->backdrop, 0, kScaleSeconds));
        After(delay, tween::Scale(*parts->scaled, 0.0f, kScaleSeconds)).SetEase(Ease::InBack).OnComplete(finish);
        return;
    }
    // A content without a canvas group costs a warning, but the pop-up still closes.
    if (CanvasGroup* content = GetNodeCanvasGroup())
        After(delay, tween::Fade(*content, 0, kFadeSeconds));
    // The finish hangs on the backdrop, which FindParts guarantees, and not on the content's fade,
    // which may not exist.
    After(delay, tween::Fade(*parts->backdrop, 0, kFadeSeconds)).OnComplete(finish);
}

template <class T>
T* PopupPanel::WarnIfMissing(T* part, std::string_view warning) const
{
    if (!part)
        LogWarning("{} {}", Object().Name(), warning);
    return part;
}

std::optional<PopupPanel::Parts> PopupPanel::FindParts() const
{
    const bool scales = mShowAction == ShowAction::eFadeAndScale;
    // "Node" is looked up only when it is to be scaled, so a pop-up that merely fades gets no
    // warning about it here.
    const Parts parts{GetImage(), scales ? GetTransform() : nullptr};
    if (parts.backdrop && (parts.scaled || !scales))
        return parts;
    LogWarning("{} NO Canvas, Change to Image And Node Model ...", Object().Name());
    return std::nullopt;
}

Image* PopupPanel::GetImage() const
{
    return WarnIfMissing(FindOnChild<Image>(Object(), "BG"), "Miss Gameobject : BG!");
}

GameObject* PopupPanel::GetTransform() const
{
    return WarnIfMissing(KavoUtils::FindGameObjectByName(Object(), "Node"), "Miss Gameobject : Node!");
}

CanvasGroup* PopupPanel::GetNodeCanvasGroup() const
{
    return WarnIfMissing(FindOnChild<CanvasGroup>(Object(), "Node"), "Miss CanvasGroup : Node!");
}

} // namespace larkspur
