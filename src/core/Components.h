// The components of the foundation that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterCoreComponents();

} // namespace larkspur
