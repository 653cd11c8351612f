/*
 * Stretches a sprite along a chain of bones, rebuilding the mesh at each draw. Every pair of
 * neighbouring bones gets a quad whose ends follow their transforms.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/graphics/Painter.h"

#include <algorithm>

namespace engine
{

void SkinnedMeshRenderer::Draw(Painter& painter)
{
    if (!sprite || bones.size() < 2 || !std::ranges::all_of(bones, &Handle<GameObject>::Get))
        return;

    // Bones are taken into this object's space because the final Draw applies ObjectToWorld again.
    const Affine toLocal = painter.ObjectToWorld().Inverse();
    const float halfWidth = sprite->Painted().Size().x / 2;
    const auto bands = static_cast<float>(bones.size() - 1);
    mMesh.Clear();
    for (std::size_t band = 0; band + 1 < bones.size(); ++band)
    {
        for (Vertex& corner : mMesh.AddQuad({{-halfWidth, 0}, {halfWidth, 0}}, {}, sprite).corners)
        {
            // The quad has no height, so the texture coordinate tells its ends apart. With three
            // bones, the rows get 1, 0.5 and 0.
            const std::size_t bone = corner.uv.y == 0 ? band + 1 : band;
            corner.position = (toLocal * bones[bone]->LocalToWorld()).Apply(corner.position);
            corner.uv.y = 1 - static_cast<float>(bone) / bands;
        }
    }
    painter.Draw(mMesh, painter.ObjectToWorld());
}

void SkinnedMeshRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("bones", bones);
    fields("rootBone", rootBone);
}

} // namespace engine
