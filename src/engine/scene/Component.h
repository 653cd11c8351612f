// A behaviour or a look attached to a scene object.
#pragma once

#include "engine/base/Callback.h"
#include "engine/time/Sequence.h"

#include <string_view>

namespace engine
{

class Component;
class Fields;
class GameObject;
struct DrawParts;
struct XmlNode;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent();

class Component : public Entity
{
public:
    GameObject& Object() const { return *mObject; }
    // Makes another component of the same class.
    ComponentFactory Factory() const { return mFactory; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and past its creation step.
    bool IsRunning() const { return mRunning; }

    // Removes this component from its object at the end of the frame.
    void Destroy();
    void DestroyImmediately();

    // Runs the sequence up to its first wait. It ends when the object is deactivated or destroyed, and does not
    // start on an inactive object.
    RunningSequence StartSequence(Sequence sequence);
    void StopAllSequences();

    // Timed calls in game time. They go on while the object is inactive and end with the component.
    void CallAfter(std::string_view name, float seconds, std::function<void()> call);
    void CallRepeating(std::string_view name, float firstSeconds, float periodSeconds, std::function<void()> call);
    bool IsCallPending(std::string_view name) const;
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    // Lists the fields that a template can set and that a copy keeps (see Fields.h).
    virtual void Describe(Fields&) {}
    // Reads the child elements of this component's element in a template; by default there may be none.
    virtual void ReadElements(const XmlNode& element);
    // Runs once a whole template or scene file has been read, before any copy is made of it.
    virtual void OnLoaded() {}
    // Answers SendMessage; returns whether this component knows the operation.
    virtual bool OnMessage(std::string_view /*operation*/, const std::string& /*payload*/) { return false; }
    // A component that takes part in drawing enters itself here; asked for each picture while it runs.
    virtual void OfferForDrawing(DrawParts&) {}

protected:
    // When added to an active object, or else at that object's first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first frame in which the component runs.
    virtual void OnStart() {}
    // Every frame while the component runs.
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    // Only after a creation step.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class GameObject;
    friend class World;
    template <class T>
    friend std::unique_ptr<Component> MakeComponent();

    template <class T>
    static constexpr bool InheritsFrameStep()
    {
        return requires
        {
            requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
        };
    }

    GameObject* mObject = nullptr;
    ComponentFactory mFactory = nullptr;
    bool mEnabled = true;
    bool mRunning = false;
    bool mCreated = false;
    bool mStartQueued = false;
    bool mDying = false;
    bool mHasSequences = false;
    bool mHasFrameStep = true;
};

template <class T>
std::unique_ptr<Component> MakeComponent()
{
    std::unique_ptr<Component> component = std::make_unique<T>();
    // Most components have no per-frame step, and the frame passes them over.
    component->mHasFrameStep = !Component::InheritsFrameStep<T>();
    return component;
}

} // namespace engine
