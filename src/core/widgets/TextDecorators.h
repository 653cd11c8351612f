// Components that fill or adorn texts by themselves.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/MeshModifier.h"

namespace larkspur
{

// Fills every text on or below its object that is named with a key of the string table.
class SelfLoaclizeText : public Component
{
protected:
    void OnStart() override;
};

// Fills the text on its own object, as stored under that object's name.
class EffectString : public Component
{
protected:
    void OnStart() override;
};

// One line under the whole of its graphic.
class UGUIUnderLine : public MeshModifier
{
public:
    void ModifyMesh(Mesh& mesh, const Graphic& graphic) override;
};

} // namespace larkspur
