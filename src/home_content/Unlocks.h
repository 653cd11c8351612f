// Which decorations the current room has unlocked, and which items the current heroine has.
#pragma once

#include "data/tables/DecorateTemplate.h"
#include "data/tables/DressUpTemplate.h"

namespace larkspur
{

// Whether it has a price, in crystals or an ad, that is still to be paid.
bool IsLocked(const DecorateTemplate& decoration);
bool IsLocked(const DressUpTemplate& item);

// Saved at once. A room or heroine without a record gets one.
void Unlock(const DecorateTemplate& decoration);
void Unlock(const DressUpTemplate& item);

} // namespace larkspur
