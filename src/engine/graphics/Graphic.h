// The base of what an interface shows in an object's rectangle: images and texts. An object has at most one.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace engine
{

class Painter;

enum class TapPolicy
{
    Always,
    Never,
    WithHandler, // when a TapTarget sits on the same object
};

constexpr auto EnumNames(TapPolicy)
{
    return NamesFrom(0, "true", "false", "auto");
}

class Graphic : public Component
{
public:
    engine::Color Color() const { return mColor; }
    void SetColor(engine::Color color);
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    // The colour for a mesh's vertices. It is opaque: the alpha is applied in drawing, so that a fade rebuilds nothing.
    engine::Color VertexColor() const { return mColor.WithAlpha(1); }

    // Multiplies whatever is drawn and leaves the colour alone: for passing effects, such as a press.
    engine::Color Tint() const { return mTint; }
    void SetTint(engine::Color tint) { mTint = tint; }

    const engine::Material& Material() const { return mMaterial; }
    void SetMaterial(const engine::Material& material) { mMaterial = material; }

    // Taps count on the whole rectangle, whatever is drawn in it.
    bool TakesTaps() const;
    void SetTakesTaps(bool takes) { mTaps = takes ? TapPolicy::Always : TapPolicy::Never; }

    // In local space. It is rebuilt only when something that it depends on has changed.
    const Mesh& CurrentMesh();
    void InvalidateMesh() { mMeshIsCurrent = false; }

    virtual void Draw(Painter& painter);

    void Describe(Fields& fields) override;
    void OfferForDrawing(DrawParts& parts) final;

protected:
    // Fills an empty mesh; the object's mesh modifiers follow.
    virtual void BuildMesh(Mesh& mesh, const Rect& rect) = 0;

private:
    void RebuildMesh();

    Mesh mMesh;
    Rect mMeshRect;
    engine::Color mColor;
    engine::Color mTint;
    engine::Material mMaterial;
    TapPolicy mTaps = TapPolicy::WithHandler;
    bool mMeshIsCurrent = false;
};

} // namespace engine
