#include "core/Prices.h"

#include <algorithm>
#include <array>

namespace larkspur
{

namespace
{

constexpr std::string_view kDigits = "0123456789";
// What may stand between a number's thousands, besides a point: a comma (which may also mean decimals), a space, a
// no-break space, a narrow one, and an apostrophe, plain or curly.
constexpr std::array<std::string_view, 6> kGroupMarks = {",", " ", "\u00a0", "\u202f", "'", "\u2019"};

// Whether that mark stands at the position, with a digit behind it.
bool GoesOnWith(std::string_view text, std::size_t position, std::string_view mark)
{
    const std::string_view rest = text.substr(std::min(position, text.size()));
    return rest.starts_with(mark) && rest.size() > mark.size() && kDigits.find(rest[mark.size()]) != kDigits.npos;
}

std::size_t EndOfDigits(std::string_view text, std::size_t from)
{
    return std::min(text.find_first_not_of(kDigits, from), text.size());
}

} // namespace

std::string UndiscountedPrice(std::string_view price, float discount)
{
    const std::size_t begin = price.find_first_of(kDigits);
    if (begin == price.npos || discount <= 0)
        return {};
    std::size_t end = EndOfDigits(price, begin);
    if (GoesOnWith(price, end, "."))
        end = EndOfDigits(price, end + 1);
    const std::string_view number = price.substr(begin, end - begin);
    const std::optional<float> value = ParseNumber<float>(number);
    const auto goesOn = [&](std::string_view mark) { return GoesOnWith(price, end, mark); };
    if (!value || goesOn(".") || std::ranges::any_of(kGroupMarks, goesOn))
        return {};

    std::string full = fmt::format("{:.3f}", *value / discount);
    full.erase(full.find_last_not_of('0') + 1);
    if (full.ends_with('.'))
        full.pop_back();
    return ReplaceAll(price, number, full);
}

} // namespace larkspur
