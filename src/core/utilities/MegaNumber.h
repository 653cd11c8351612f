// A very large amount, never negative: value / 10^9 x 1000^step.
#pragma once

#include <any>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace larkspur
{

// In normal form the mantissa lies in [1, 1000), or the number is zero at step 0. Arithmetic normalises its result;
// construction and parsing do not. An operation that throws leaves the number as it was; all of them do so for a
// result beyond the last step.
class MegaNumber
{
public:
    MegaNumber() = default;
    // The sign is dropped and the mantissa limited to 999.999. Throws when it is not a number.
    MegaNumber(float mantissa, std::uint16_t exponent);
    static MegaNumber zero() { return {}; }

    // The text form is "<value>_<step>". Parse throws on any other.
    static MegaNumber Parse(std::string_view text) { return MegaNumber(text); }
    std::string ToString() const;

    int currentStep() const { return step; }
    // The mantissa alone, cut off after three decimals.
    float floatValue() const;

    void Add(MegaNumber b);
    // Stops at zero.
    void subtract(MegaNumber b);
    // Throws unless the factor is finite and not negative.
    void multiply(double f);
    // Throws unless the divisor is positive.
    void divide(double f);

    // Steps first, which orders the amounts only in normal form.
    auto operator<=>(const MegaNumber&) const = default;
    bool Equals(const std::any& other) const;
    std::size_t GetHashCode() const;

private:
    explicit MegaNumber(std::string_view text);
    // Takes on units / 10^9 x 1000^steps, in normal form.
    void Fixed(std::uint64_t units, int steps);
    void FixedFromReal(double units, int steps);
    // The value in the units of a step that is not lower than the own.
    std::uint64_t ValueAt(int higherStep) const;

    std::uint16_t step = 0;
    std::uint64_t value = 0;
};

MegaNumber operator+(MegaNumber a, MegaNumber b);
MegaNumber operator-(MegaNumber a, MegaNumber b);
MegaNumber operator*(MegaNumber a, float f);
MegaNumber operator*(float f, MegaNumber a);
MegaNumber operator/(MegaNumber a, float f);

} // namespace larkspur
