// Plays keyed clips on its object and the objects below it (see docs/templates.md). Each clip is a state.
#pragma once

#include "engine/scene/GameObject.h"

namespace engine
{

struct AnimatedProperty;
struct AnimationClip;
struct AnimationSet;
struct AnimationTrack;

// It returns to its first state whenever it starts to run, and takes a trigger set in that same frame.
class Animator : public Component
{
public:
    // Starts the clip of that name, or the one that lists this trigger, later in this frame. The last trigger of a
    // frame wins; an unknown one is a warning.
    void SetTrigger(std::string_view trigger);
    // Goes to a state at once, at a fraction of its length.
    void Play(std::string_view state, float normalizedTime = 0);

    // Empty until it has run for a frame.
    std::string_view StateName() const;
    // Seconds; 0 when there is no such clip.
    float ClipLength(std::string_view clip) const;

    void Describe(Fields& fields) override;
    void ReadElements(const XmlNode& element) override;
    void OnLoaded() override;

    // The animators' phase of a frame.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A property of one object that a clip has changed, and what to give back.
    struct Hold
    {
        Handle<GameObject> object;
        const AnimatedProperty* property = nullptr;
        Vec4 rest{0};
        Vec4 written{0};
    };

    struct Binding
    {
        const AnimationTrack* track = nullptr;
        std::size_t hold = 0;
    };

    template <class Test>
    const AnimationClip* FindClipWhere(const Test& test) const;
    const AnimationClip* FindClip(std::string_view name) const;
    GameObject* FindTarget(const AnimationTrack& track) const;

    void Advance();
    void Enter(const AnimationClip& clip, double time);
    void GiveBack(const AnimationClip& next);
    void Bind(const AnimationClip& clip);
    void Pose();
    void Finish();

    std::shared_ptr<const AnimationSet> mSharedClips;
    std::shared_ptr<const AnimationSet> mOwnClips;
    bool mUnscaled = false;

    const AnimationClip* mState = nullptr;
    double mTime = 0;
    bool mFinished = false;
    std::vector<Hold> mHolds;
    std::vector<Binding> mBindings;
    const AnimationClip* mTriggered = nullptr;
    std::int64_t mTriggerFrame = 0;
};

} // namespace engine
