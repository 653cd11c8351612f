// The base of every pop-up. A panel derives from Panel<Self>, and its template is "UI/Prefabs/" + its class name.
#pragma once

#include "core/Cached.h"
#include "core/KavoUtils.h"
#include "engine/animation/Animator.h"

namespace larkspur
{

class UIPanel : public Component
{
public:
    static constexpr float kHideSeconds = 0.5f;

    // These only set and clear the hub's flag that a panel is open.
    virtual void UIAppear();
    virtual void DisAppear();
    // Another panel takes this one's place, so the hiding that is under way leaves the flag set.
    void HandOver() { mHandedOver = true; }

protected:
    // Runs once, on the inactive panel, after its "@" texts have been filled.
    virtual void Init() {}

    // The usual showing: sets the flag, plays the sound if there is one, activates the panel and fires "play".
    void Open(std::string_view sound = {});
    // The usual hiding: fires "stop"; half a second later clears the flag, deactivates the panel and runs `then`.
    void Close(Action then = {});

    // The steps of those two, for the panels that differ.
    void PlayOpening();
    // From here until the next opening, the panel swallows its taps.
    void PlayClosing();
    // The flag is cleared even when the scene has gone by then. Opening the panel again calls it all off.
    void DeactivateAfter(float seconds, Action then = {});
    // The swallowing alone, for a panel that leaves without "stop".
    void SetClosing(bool closing);
    bool IsClosing() const { return mClosing; }
    bool IsOpen() const { return Object().IsActiveSelf() && !mClosing; }

    // Deactivates a new panel, fills its texts and runs Init.
    void Prepare();

private:
    Cached<Animator> mAnimator{this};
    Handle<GameObject> mTapShield;
    bool mClosing = false;
    bool mHandedOver = false;
    int mOpenings = 0;
};

// Panels that share more than that name their common base.
template <class Self, class Base = UIPanel>
class Panel : public Base
{
public:
    // The panel of the current scene; empty until it has been created there.
    static Handle<Self> Instance() { return RunState<Handle<Self>>(); }

protected:
    // The one panel of this class, built under that layer on first use.
    static Self& CreateUnder(GameObject& layer)
    {
        Handle<Self>& instance = RunState<Handle<Self>>();
        if (!instance)
        {
            GameObject& object = KavoUtils::Instantiate("UI/Prefabs/" + TypeName(typeid(Self)), layer);
            instance = object.AddComponent<Self>();
            instance->Prepare();
        }
        return *instance;
    }
};

} // namespace larkspur
