/*
 * Covers the toolbox's work with the screen, cameras, layers and skinned meshes. The inset
 * functions turn the safe area's pixels into fractions of the screen. The two larger operations,
 * taking a picture and moving a skin to another skeleton, depend on their order, since each gives
 * up an object whose contents it still needs shortly before.
 */
#include "core/KavoUtils.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace larkspur::KavoUtils
{
namespace
{

// Destroyed bones and candidates match nothing, and of several candidates with the same name the
// first wins.
Handle<GameObject> Namesake(Handle<GameObject> bone, std::span<const Handle<GameObject>> candidates)
{
    const auto found = std::ranges::find_if(candidates, [bone](Handle<GameObject> candidate) {
        return bone && candidate && candidate->Name() == bone->Name();
    });
    return found == candidates.end() ? Handle<GameObject>() : *found;
}

} // namespace

Canvas& RootCanvas()
{
    return Handle<GameObject>(FindActiveObject("Canvas"))->Get<Canvas>();
}

float safeAreaLeft()
{
    return Screen::SafeArea().min.x / Screen::Size().x;
}

float safeAreaTop()
{
    // The area's y grows upwards, so the top inset is what remains above max.y: 1900 of 2000 gives
    // 0.05.
    return 1 - Screen::SafeArea().max.y / Screen::Size().y;
}

float safeAreaRight()
{
    return 1 - Screen::SafeArea().max.x / Screen::Size().x;
}

float safeAreaBottom()
{
    return Screen::SafeArea().min.y / Screen::Size().y;
}

std::shared_ptr<Texture> Snapshoot(Camera& camera, int width, int height)
{
    std::shared_ptr<RenderTexture> temporary = RenderTexture::GetTemporary(width, height);
    // The camera's own target is remembered and put back after the single render, or the camera
    // would go on drawing into the temporary texture.
    const std::shared_ptr<RenderTexture> ownTarget = camera.Target();
    camera.SetTarget(temporary);
    camera.Render();
    camera.SetTarget(ownTarget);

    // The pixels must be read before the temporary texture is released for reuse.
    auto snapshot = std::make_shared<Texture>(temporary->Pixels());
    RenderTexture::ReleaseTemporary(std::move(temporary));
    return snapshot;
}

std::uint32_t NameToLayer(std::span<const std::string> names)
{
    std::uint32_t mask = 0;
    // Layers 3 and 5 give 8 | 32 = 40. Masking with 31 keeps the shift within the 32 bits, as a
    // negative or larger shift would be undefined.
    for (const std::string& name : names)
        mask |= 1u << (LayerNumber(name) & 31);
    return mask;
}

void SetAllRenderersLayer(GameObject& object, std::string_view layerName)
{
    for (const Renderer* renderer : object.FindAllInTree<Renderer>(Search::ActiveOnly))
        renderer->Object().SetLayer(LayerNumber(layerName));
}

SkinnedMeshRenderer& Skin2Skeleton(GameObject& newSkin, std::span<const Handle<GameObject>> targetBones)
{
    SkinnedMeshRenderer& renderer =
        *Handle<SkinnedMeshRenderer>(newSkin.FindInTree<SkinnedMeshRenderer>(Search::ActiveOnly));
    // The renderer's object has to leave the skin's tree before the skin is destroyed, or it would
    // go with it. Keeping the world placement stops it from jumping.
    renderer.Object().SetParent(newSkin.Parent(), Placement::KeepWorld);

    for (Handle<GameObject>& bone : renderer.bones)
        bone = Namesake(bone, targetBones);
    std::erase(renderer.bones, Handle<GameObject>());
    // Without a namesake among the target bones, the renderer keeps the root bone it had.
    if (const Handle<GameObject> root = Namesake(renderer.rootBone, targetBones))
        renderer.rootBone = root;

    newSkin.Destroy();
    return renderer;
}

} // namespace larkspur::KavoUtils
