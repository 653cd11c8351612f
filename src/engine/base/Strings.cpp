/*
 * Cuts, joins and converts text without regard to locale. Replacing is splitting and joining
 * again, and number parsing trims first, so the edge cases of those helpers carry over. Some
 * results are new strings, while words and trimmed text are views that last only as long as the
 * text they came from.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace engine
{

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would match at once without end, so it skips the loop and the whole text
    // is one piece. With ",", the text "a,,b" gives "a", "" and "b".
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;)
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view kSeparators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (std::size_t begin, end = 0; (begin = text.find_first_not_of(kSeparators, end)) != text.npos;)
    {
        end = text.find_first_of(kSeparators, begin);
        // For the last word end is npos; substr cuts the length to fit, and the next search from
        // npos finds nothing, which ends the loop.
        words.push_back(text.substr(begin, end - begin));
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces)
    {
        // Compares addresses, not contents, so that only the first piece goes without a separator.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` leaves the text as it is, because it is then not split.
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t begin = text.find_first_not_of(kSpace);
    return begin == text.npos ? std::string_view() : text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus sign but no plus. In "+-5" the plus is kept, so that the text is
    // refused instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters as in "12px" fail, as do values out of range and the "inf" and "nan"
    // that from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The template's body is in this file, so a further number type needs its own line here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<long long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // The search for the last colon starts at the first "<", so that colons in template arguments
    // do not count: "engine::Handle<engine::Panel>" becomes "Handle<engine::Panel>".
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

} // namespace engine
