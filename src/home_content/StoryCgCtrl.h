// A story picture that is a single sprite.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"

namespace larkspur
{

class StoryCgCtrl : public Component
{
public:
    // A path without a sprite leaves the picture empty.
    void LoadImage(std::string_view path);

    void Describe(Fields& fields) override;

private:
    Handle<Image> Image_Story;
};

} // namespace larkspur
