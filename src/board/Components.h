// The components of the board that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterBoardComponents();

} // namespace larkspur
