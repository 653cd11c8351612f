/*
 * Shortens numbers from a thousand upwards to thousands or millions with a letter, and writes
 * smaller and negative ones in full.
 */
#include "core/utilities/KMHelper.h"

#include <fmt/format.h>

#include <cmath>
#include <locale>

namespace larkspur::KMHelper
{
namespace
{

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;

std::string InUnits(int number, int unit, char letter)
{
    // Rounds to whole hundredths of the unit: 2345678 gives 235 and then 2.35. The factor is a
    // double, so the product cannot overflow an int.
    const double hundredths = std::round(number * 100.0 / unit);
    std::string text = fmt::to_string(hundredths / 100);
    if (const std::size_t mark = text.find('.'); mark != text.npos)
        text[mark] = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    return text + letter;
}

} // namespace

std::string KM(int target)
{
    if (target >= kMillion)
        return InUnits(target, kMillion, 'm');
    if (target >= kThousand)
        return InUnits(target, kThousand, 'k');
    return std::to_string(target);
}

} // namespace larkspur::KMHelper
