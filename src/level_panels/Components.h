// The components of the panels around a level that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterLevelPanelsComponents();

} // namespace larkspur
