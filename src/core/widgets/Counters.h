// Texts that show a whole number and count to a new one.
#pragma once

#include "core/Prelude.h"
#include "engine/text/Text.h"

namespace larkspur
{

void ShowNumber(Text& counter, int number);
// From the number that it shows; at once when `seconds` is 0 or less.
void CountTo(Text& counter, int number, float seconds);

// The count-up that goes with a flight of rewards: it waits for the first icons to land, and then counts to the
// balances of that moment. Either counter may be left empty.
Sequence CountUpBalances(Handle<Text> gold, Handle<Text> crystals, float delay, float changeTime);
inline constexpr float kCountUpDelay = 0.7f;
inline constexpr float kCountUpSeconds = 1.5f;

} // namespace larkspur
