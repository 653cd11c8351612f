// One goal of the pre-level panel: a tile and how many of it to collect.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"

namespace larkspur
{

class TaskIcon : public Component
{
public:
    // `icon` names a sprite of the Tiles atlas.
    void Init(std::string_view icon, const std::string& count);

    void Describe(Fields& fields) override;

private:
    Handle<Image> Image_Icon;
    Handle<Text> Text_Count;
};

} // namespace larkspur
