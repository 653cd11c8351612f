// The components of the shops, the wheel and the settings that templates and scenes may name.
#pragma once

namespace larkspur
{

void RegisterShopComponents();

} // namespace larkspur
