/*
 * Fills one goal with a tile sprite and its count, through two handles that Describe() lists by
 * field name.
 */
#include "level_panels/TaskIcon.h"

#include "core/widgets/UGUIAtlas.h"
#include "engine/scene/Fields.h"

namespace larkspur
{

void TaskIcon::Init(std::string_view icon, const std::string& count)
{
    Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::Tiles, icon));
    Text_Count->SetText(count);
}

void TaskIcon::Describe(Fields& fields)
{
    fields("Image_Icon", Image_Icon);
    fields("Text_Count", Text_Count);
}

} // namespace larkspur
