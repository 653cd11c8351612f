// Small routines on UTF-8 text. Case and white space mean ASCII only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine
{

// Empty pieces count: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces between runs of white space and commas.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

inline bool HasControlCharacter(std::string_view text)
{
    for (const char letter : text)
        if (static_cast<unsigned char>(letter) < ' ' || letter == '\x7f')
            return true;
    return false;
}

// The whole text as a finite decimal number, with an optional sign and white space around it.
// T is int, long, long long, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace engine
