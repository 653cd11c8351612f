// Draws a sprite that bends with its bones: it is cut into bands from bottom to top, one edge for each bone.
#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine
{

class SkinnedMeshRenderer final : public Renderer
{
public:
    const Sprite* sprite = nullptr;
    std::vector<Handle<GameObject>> bones;
    Handle<GameObject> rootBone;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    Mesh mMesh;
};

} // namespace engine
