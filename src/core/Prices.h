// Arithmetic on the price texts of the store.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

// The price before a discount to that fraction: "$4.99" at 0.5 gives "$9.98". Empty when the text has no number, or
// one that goes on past its first group of digits ("1,99", "1 990", "1.234.567"), which may mean decimals or thousands.
std::string UndiscountedPrice(std::string_view price, float discount);

} // namespace larkspur
