/*
 * Plays a group's video in a template's nodes and ties the view's life to the group's state.
 * Display marks the group as shown, starts the video and raises the display event; a tap reaches
 * Present, which opens the store link and raises the click event. Destroying the view releases the
 * group, which then fetches its next promotion.
 */
#include "platform/promotion/MoreGameView.h"

#include "engine/graphics/RawImage.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/system/AddressOpener.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"

namespace larkspur
{
namespace
{

constexpr const char* kVideoNode = "VideoPlayer";

struct ViewEvents
{
    Event<MoreGameGroup&> display;
    Event<MoreGameGroup&> click;
};

} // namespace

Event<MoreGameGroup&>& MoreGameView::onDisplay()
{
    return RunState<ViewEvents>().display;
}

Event<MoreGameGroup&>& MoreGameView::onClick()
{
    return RunState<ViewEvents>().click;
}

void MoreGameView::Display(MoreGameGroup& group)
{
    // Kept first, because PlayContent takes the video's path from it.
    mMoreGameGroup = group;
    group.Display();
    PlayContent();
    onDisplay()(group);
}

void MoreGameView::PlayContent()
{
    GameObject& node = RequiredNode(kVideoNode);
    // The player draws into this texture and the image shows it. Fractions of the node's size are
    // cut off: 640.5 by 360 gives 640 by 360.
    mVideoRT = RenderTexture::GetTemporary(static_cast<int>(node.Size().x), static_cast<int>(node.Size().y));

    RawImage& image = node.Get<RawImage>();
    image.SetColor(Color{});
    image.SetTexture(mVideoRT);

    VideoPlayer& player = node.Get<VideoPlayer>();
    player.SetTarget(mVideoRT);
    player.SetLoop(true);
    player.Play(mMoreGameGroup->material.videoFile);
}

void MoreGameView::Present()
{
    if (!mMoreGameGroup)
        return;
    AddressOpener::Open(mMoreGameGroup->material.url);
    onClick()(*mMoreGameGroup);
}

void MoreGameView::SetText(std::string_view nodeName, const std::string& text)
{
    if (Text* label = FindComponent<Text>(nodeName))
        label->SetText(text);
}

void MoreGameView::Close()
{
    // Copied out because the member goes with the object; nothing of this view may be used after
    // the next line.
    const Action closed = onClosed;
    Object().DestroyImmediately();
    closed();
}

// Also covers a native view that goes with its scene, whose group would otherwise stay Displaying.
// Such an end does not call onClosed.
void MoreGameView::OnDestroy()
{
    if (mMoreGameGroup)
        mMoreGameGroup->Release();
    RenderTexture::ReleaseTemporary(std::move(mVideoRT));
}

void MoreGameViewNative::Display(MoreGameGroup& group)
{
    MoreGameView::Display(group);
    Object().Get<Button>().onClick.Add(this, &MoreGameViewNative::Present);
    SetText("Description", group.material.description);
    SetText("Title", group.material.title);
}

void MoreGameViewSplash::OnCreate()
{
    // Records this view as the live one; without it active() would not find it and a second splash
    // could open.
    MoreGameViewGenericity::OnCreate();
    Object().KeepAcrossScenes();
}

void MoreGameViewSplash::Display(MoreGameGroup& group)
{
    MoreGameView::Display(group);
    RequiredNode(kVideoNode).Get<Button>().onClick.Add(this, &MoreGameViewSplash::Present);
    RequiredNode("Close").Get<Button>().onClick.Add(this, &MoreGameViewSplash::Close);
}

} // namespace larkspur
