#include "core/Prices.h"

#include <algorithm>

namespace larkspur
{

namespace
{

constexpr std::string_view kDigits = "0123456789";

// Whether that mark stands at the position, with a digit behind it.
bool GoesOnWith(std::string_view text, std::size_t position, char mark)
{
    return position + 1 < text.size() && text[position] == mark && kDigits.find(text[position + 1]) != kDigits.npos;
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
    if (GoesOnWith(price, end, '.'))
        end = EndOfDigits(price, end + 1);
    const std::string_view number = price.substr(begin, end - begin);
    const std::optional<float> value = ParseNumber<float>(number);
    if (!value || GoesOnWith(price, end, ','))
        return {};

    std::string full = fmt::format("{:.3f}", *value / discount);
    full.erase(full.find_last_not_of('0') + 1);
    if (full.ends_with('.'))
        full.pop_back();
    return ReplaceAll(price, number, full);
}

} // namespace larkspur
