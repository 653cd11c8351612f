#include "engine/graphics/Graphic.h"

#include "engine/graphics/DrawParts.h"
#include "engine/graphics/MeshModifier.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/TapTarget.h"
#include "engine/scene/Fields.h"

namespace engine
{

void Graphic::SetColor(engine::Color color)
{
    if (color.WithAlpha(1) != VertexColor())
        InvalidateMesh();
    mColor = color;
}

bool Graphic::TakesTaps() const
{
    return mTaps == TapPolicy::WithHandler ? Object().Find<TapTarget>() != nullptr : mTaps == TapPolicy::Always;
}

const Mesh& Graphic::CurrentMesh()
{
    if (!mMeshIsCurrent || mMeshRect != Object().LocalRect())
        RebuildMesh();
    return mMesh;
}

void Graphic::RebuildMesh()
{
    mMeshRect = Object().LocalRect();
    mMesh.Clear();
    BuildMesh(mMesh, mMeshRect);
    for (const auto& component : Object().Components())
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get()); modifier && modifier->IsRunning())
            modifier->ModifyMesh(mMesh, *this);
    mMeshIsCurrent = true;
}

void Graphic::Draw(Painter& painter)
{
    painter.Draw(CurrentMesh(), painter.ObjectToWorld(), mMaterial, mTint.WithAlpha(mTint.a * mColor.a));
}

void Graphic::Describe(Fields& fields)
{
    fields("color", mColor);
    fields("alpha", mColor.a);
    fields("material", mMaterial.shading);
    fields("maskIn", mMaterial.maskIn);
    fields("maskOut", mMaterial.maskOut);
    fields("taps", mTaps);
}

void Graphic::OfferForDrawing(DrawParts& parts)
{
    parts.graphic = this;
}

} // namespace engine
