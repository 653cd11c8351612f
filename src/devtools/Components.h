// The components of the developer's tools that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterDevtoolsComponents();

} // namespace larkspur
