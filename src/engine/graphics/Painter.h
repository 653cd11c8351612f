// What a renderer draws with. It applies the view, the canvas groups, the masks and the sorting order.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace engine
{

class Batch;
struct DrawState;

class Painter
{
public:
    Painter(Batch& batch, const DrawState& state) : mBatch(batch), mState(state) {}

    // Of the object that is being drawn.
    const Affine& ObjectToWorld() const;
    // Of the canvas groups around it; Draw applies it by itself.
    float GroupAlpha() const;

    // For a mesh in world space, `toWorld` is the identity.
    void Draw(const Mesh& mesh, const Affine& toWorld, const Material& material = {}, Color tint = {});

private:
    Batch& mBatch;
    const DrawState& mState;
};

} // namespace engine
