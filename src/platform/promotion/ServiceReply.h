// Reading what the cross-promotion service sends. Whatever is missing or malformed throws, with the member's name.
#pragma once

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace larkspur
{

[[noreturn]] inline void ThrowUnreadable(const char* member)
{
    throw std::runtime_error(fmt::format("the promotion service's \"{}\" is missing or unreadable", member));
}

inline const Json& RequiredMember(const Json& object, const char* member)
{
    if (!object.contains(member) || object[member].is_null())
        ThrowUnreadable(member);
    return object[member];
}

inline std::string RequiredText(const Json& object, const char* member)
{
    return JsonText(RequiredMember(object, member));
}

// An integer may come as a number or as a text of digits.
template <class Integer>
Integer RequiredInteger(const Json& object, const char* member)
{
    const std::optional<Integer> value = ParseNumber<Integer>(RequiredText(object, member));
    if (!value)
        ThrowUnreadable(member);
    return *value;
}

inline bool ReportsSuccess(const Json& reply)
{
    const Json& code = RequiredMember(reply, "code");
    if (!code.is_number_integer())
        ThrowUnreadable("code");
    return code == 0;
}

} // namespace larkspur
