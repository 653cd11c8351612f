/*
 * Loads a sprite by its path and shows it on the image bound in Describe.
 */
#include "home_content/StoryCgCtrl.h"

#include "engine/scene/Fields.h"

namespace larkspur
{

void StoryCgCtrl::Describe(Fields& fields)
{
    fields("Image_Story", Image_Story);
}

void StoryCgCtrl::LoadImage(std::string_view path)
{
    Image_Story->SetSprite(LoadSprite(path));
}

} // namespace larkspur
