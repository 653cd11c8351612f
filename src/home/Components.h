// The components of the home scene that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterHomeComponents();

} // namespace larkspur
