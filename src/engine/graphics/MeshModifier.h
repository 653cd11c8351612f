// A component that changes the mesh of its object's graphic whenever that mesh is rebuilt.
#pragma once

#include "engine/graphics/Graphic.h"

namespace engine
{

class MeshModifier : public Component
{
public:
    // New quads usually take `graphic.VertexColor()`.
    virtual void ModifyMesh(Mesh& mesh, const Graphic& graphic) = 0;

protected:
    void OnEnable() override { InvalidateMesh(); }
    void OnDisable() override { InvalidateMesh(); }
    void InvalidateMesh() const;
};

} // namespace engine
