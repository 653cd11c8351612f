// A pop-up that fades or scales itself in and out, on unscaled time. Its children are "BG", the image of the backdrop,
// and "Node", the content. Hiding destroys it.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"

namespace larkspur
{

// How many of these pop-ups are on screen.
class PopPanelShowCount
{
public:
    static void ResetCount() { Current().count = 0; }
    static void AddCount() { ++Current().count; }
    static void SubCount() { --Current().count; }
    static bool NoShowPopPanel() { return Current().count <= 0; }

private:
    static PopPanelShowCount& Current() { return RunState<PopPanelShowCount>(); }

    int count = 0;
};

class PopupPanel : public Component
{
public:
    enum class ShowAction
    {
        eNormalFade,
        eFadeAndScale,
    };

    // Shows the pop-up after that delay, or with needSwitch hides one that is shown. Returns whether it is shown now.
    bool doPanelClickedAction(ShowAction sa, bool needSwitch, float delay);
    void Show();
    void Hide(Action cb = {}, float destroyDelay = 0);
    // The completion comes when the content has grown, and so only with eFadeAndScale.
    void FadeIn(Action completion);
    // It waits for the delay of the fade-in as well.
    void FadeOut(Action completion, float destroyDelay);
    void SetShowScaleRate(float rate) { mShowScaleRate = rate; }

    // Each warns when it finds nothing.
    Image* GetImage() const;
    GameObject* GetTransform() const;
    CanvasGroup* GetNodeCanvasGroup() const;

private:
    struct Parts
    {
        Image* backdrop;
        GameObject* scaled; // only with eFadeAndScale
    };

    std::optional<Parts> FindParts() const;
    template <class T>
    T* WarnIfMissing(T* part, std::string_view warning) const;

    bool mIsPanelShow = false;
    float mFadeInDelay = 0;
    float mShowScaleRate = 1;
    ShowAction mShowAction = ShowAction::eNormalFade;
};

} // namespace larkspur
