// What crosses the Java bridge.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine
{

// A Java class or object that the bridge holds for as long as it lives. Zero is empty.
struct JavaObject
{
    int id = 0;

    bool operator==(const JavaObject&) const = default;
};

// An argument or result of a Java call. The first alternative is null, and the result of a void method.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

// A missing class or method, an exception on the Java side, or a result of an unexpected type.
class JavaError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The value as a T; null gives T's empty value.
template <class T>
T JavaCast(const JavaValue& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return T{};
    if (const T* typed = std::get_if<T>(&value))
        return *typed;
    throw JavaError("a Java call answered with a value of another type than expected");
}

} // namespace engine
