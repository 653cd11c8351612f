/*
 * Hands TaskIcon and ToolBuyItem to the component registry in a single call.
 */
#include "level_panels/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "level_panels/TaskIcon.h"
#include "level_panels/ToolBuyItem.h"

namespace larkspur
{

void RegisterLevelPanelsComponents()
{
    RegisterComponents<TaskIcon, ToolBuyItem>();
}

} // namespace larkspur
