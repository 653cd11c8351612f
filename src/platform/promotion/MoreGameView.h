// The views of a promotion: its video in a loop, and a tap that opens the promoted game's store page.
#pragma once

#include "core/KavoUtils.h"
#include "platform/promotion/MoreGameGroup.h"

namespace engine
{
class RenderTexture;
}

namespace larkspur
{

// The template must hold a node "VideoPlayer" with a video player and a raw image.
class MoreGameView : public Component
{
public:
    static Event<MoreGameGroup&>& onDisplay();
    static Event<MoreGameGroup&>& onClick();

    virtual void Display(MoreGameGroup& group);
    // Destroys the view's object at once, then calls onClosed.
    void Close();

    Action onClosed;

protected:
    void OnDestroy() override;

    void Present();
    // Does nothing when the template has no such text.
    void SetText(std::string_view nodeName, const std::string& text);
    // A node that the template must hold.
    GameObject& RequiredNode(std::string_view name) const { return *Handle(FindAll(Object(), name)); }

    template <class T>
    T* FindComponent(std::string_view name) const
    {
        const GameObject* node = FindAll(Object(), name);
        return node ? node->Find<T>() : nullptr;
    }

    // Among the direct children only.
    static GameObject* Find(Handle<GameObject> parent, std::string_view name)
    {
        return KavoUtils::FindGameObjectByName(parent, name);
    }
    // Direct children first, then each child's subtree in order; never the parent itself.
    static GameObject* FindAll(Handle<GameObject> parent, std::string_view name)
    {
        return KavoUtils::FindGameObjectByNameInAllChildren(parent, name);
    }

private:
    void PlayContent();

    Handle<MoreGameGroup> mMoreGameGroup;
    std::shared_ptr<RenderTexture> mVideoRT;
};

// Keeps track of the one live view of the kind T.
template <class T>
class MoreGameViewGenericity : public MoreGameView
{
public:
    static T* active() { return RunState<Live>().view.Get(); }

protected:
    void OnCreate() override { RunState<Live>().view = static_cast<T*>(this); }
    void OnDestroy() override
    {
        MoreGameView::OnDestroy();
        RunState<Live>().view = {};
    }

private:
    struct Live
    {
        Handle<T> view;
    };
};

// Sits in a scene's layout and goes with it. Its root is the button; "Title" and "Description" are optional texts.
class MoreGameViewNative : public MoreGameViewGenericity<MoreGameViewNative>
{
public:
    void Display(MoreGameGroup& group) override;
};

// Stands on its own until it is closed, across scene changes too. "VideoPlayer" and "Close" are its buttons.
class MoreGameViewSplash : public MoreGameViewGenericity<MoreGameViewSplash>
{
public:
    void Display(MoreGameGroup& group) override;

protected:
    void OnCreate() override;
};

} // namespace larkspur
