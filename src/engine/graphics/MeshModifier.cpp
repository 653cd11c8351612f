#include "engine/graphics/MeshModifier.h"

#include "engine/scene/GameObject.h"

namespace engine
{

void MeshModifier::InvalidateMesh() const
{
    if (auto* graphic = Object().Find<Graphic>())
        graphic->InvalidateMesh();
}

} // namespace engine
