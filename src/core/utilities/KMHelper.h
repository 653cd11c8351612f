// Short texts for large numbers.
#pragma once

#include <string>

namespace larkspur::KMHelper
{

// "999", "1.5k", "2.35m": at most two decimals, with the decimal mark of the program's locale.
std::string KM(int target);

} // namespace larkspur::KMHelper
