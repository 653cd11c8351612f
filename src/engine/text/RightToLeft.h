// Joins Arabic letters and puts each line into the order in which it is drawn, left to right.
// A text without right-to-left script comes back unchanged.
#pragma once

#include <string>
#include <string_view>

namespace engine
{

std::string ShapeRightToLeft(std::string_view text);

} // namespace engine
