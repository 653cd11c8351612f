/*
 * Shows a shared texture on one quad across the object's rectangle, in the vertex colour. A new
 * texture invalidates the mesh built with the old one.
 */
#include "engine/graphics/RawImage.h"

#include "engine/scene/Fields.h"

namespace engine
{

void RawImage::SetTexture(std::shared_ptr<engine::Texture> texture)
{
    mTexture = std::move(texture);
    InvalidateMesh();
}

void RawImage::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Keep(mTexture);
}

void RawImage::BuildMesh(Mesh& mesh, const Rect& rect)
{
    if (mTexture)
        mesh.AddQuad(rect, VertexColor(), mTexture.get());
}

} // namespace engine
