// Names for the members of enumerations. Declare them next to the enumeration:
//
//     constexpr auto EnumNames(Side) { return NamesFrom(0, "left", "right"); }
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine
{

template <std::size_t Count>
struct EnumNameList
{
    int first; // the value of the first name; the others follow it one by one
    std::array<std::string_view, Count> names;
};

template <class... Names>
constexpr EnumNameList<sizeof...(Names)> NamesFrom(int first, Names... names)
{
    return {first, {names...}};
}

template <class E>
concept NamedEnum = requires(E value)
{
    EnumNames(value);
};

// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value)
{
    constexpr auto list = EnumNames(E{});
    const auto index = static_cast<std::size_t>(static_cast<long>(value) - list.first);
    return index < list.names.size() ? list.names[index] : std::string_view{};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    constexpr auto list = EnumNames(E{});
    for (std::size_t index = 0; index < list.names.size(); ++index)
        if (list.names[index] == name)
            return static_cast<E>(list.first + static_cast<int>(index));
    return std::nullopt;
}

} // namespace engine
