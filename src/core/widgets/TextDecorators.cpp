/*
 * Fills texts from the string table or from stored text when their object starts, and adds an
 * underline to a graphic's mesh.
 */
#include "core/widgets/TextDecorators.h"

#include "core/Texts.h"
#include "engine/text/Text.h"

namespace larkspur
{

namespace
{

constexpr float kUnderlineGap = 2;
constexpr float kUnderlineThickness = 2;

} // namespace

void SelfLoaclizeText::OnStart()
{
    LocalizeTexts(Object());
}

void EffectString::OnStart()
{
    Object().Get<Text>().SetText(StoredText(Object().Name()));
}

void UGUIUnderLine::ModifyMesh(Mesh& mesh, const Graphic& graphic)
{
    if (mesh.VertexCount() == 0)
        return;
    const Rect bounds = mesh.Bounds();
    // The line hangs below the lowest vertex: with a bottom at -10 it reaches from -12 down to
    // -14, across the full width of the bounds.
    const float top = bounds.min.y - kUnderlineGap;
    mesh.AddQuad({{bounds.min.x, top - kUnderlineThickness}, {bounds.max.x, top}}, graphic.VertexColor());
}

} // namespace larkspur
