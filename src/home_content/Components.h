// The components of the story, the tasks and the styling that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterHomeContentComponents();

} // namespace larkspur
