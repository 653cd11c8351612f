#include "board/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterBoardComponents() {}

} // namespace larkspur
