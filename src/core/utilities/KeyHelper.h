// The saved number of box keys, of which a player holds three at most.
#pragma once

namespace larkspur::KeyHelper
{

int GetCount();
// Saves at once.
void SetCount(int count);
void AddCount();

} // namespace larkspur::KeyHelper
