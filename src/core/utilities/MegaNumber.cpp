/*
 * Arithmetic on amounts held as a 64-bit count of billionths and a power of 1000. The operators
 * work on copies through the member functions, which bring both amounts to one step, compute, and
 * pass the result to Fixed for normalising. Results that may not fit 64 bits go through
 * FixedFromReal, at the cost of the double's precision.
 */
#include "core/utilities/MegaNumber.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace larkspur
{
namespace
{

constexpr std::array<std::uint64_t, 7> pow1000{
    1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000, 1'000'000'000'000'000'000};
// The groups of three digits behind the point.
constexpr int precision = 3;
constexpr std::uint64_t kOne = pow1000[precision];
// A value from here on is left as it is.
constexpr std::uint64_t kTooLongToNormalise = pow1000.back();
constexpr double kTooLongToHold = 0x1p64;
constexpr float kLargestMantissa = 999.999f;

template <class Unsigned>
bool Read(std::string_view text, Unsigned& number)
{
    text = engine::Trim(text);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12x" fails, as does a number too large for the type.
    return error == std::errc() && stop == end;
}

} // namespace

MegaNumber::MegaNumber(float mantissa, std::uint16_t exponent) : step(exponent)
{
    // A NaN would pass through the limit below, and its cast to an integer is undefined.
    if (std::isnan(mantissa))
        throw std::invalid_argument("The mantissa is not a number");
    // A mantissa of 1.5 is stored as 1,500,000,000.
    value = static_cast<std::uint64_t>(std::min(std::abs(mantissa), kLargestMantissa) * static_cast<float>(kOne));
}

MegaNumber::MegaNumber(std::string_view text)
{
    const std::vector<std::string> parts = engine::Split(text, "_");
    if (parts.size() < 2 || !Read(parts[0], value) || !Read(parts[1], step))
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
}

std::string MegaNumber::ToString() const
{
    return fmt::format("{0}_{1}", value, step);
}

float MegaNumber::floatValue() const
{
    // Integer division does the cutting: 1,234,567,890 gives 1 + 234 / 1000, which is 1.234.
    return static_cast<float>(value / kOne) + static_cast<float>(value % kOne / pow1000[precision - 1]) / 1000;
}

void MegaNumber::Add(MegaNumber b)
{
    const MegaNumber big = std::max(*this, b);
    // The smaller amount is expressed in the larger one's units: 500 at step 1 becomes 0.5 at step
    // 2, so adding it to 1.5 there gives 2.
    const std::uint64_t added = std::min(*this, b).ValueAt(big.step);
    // Tests for overflow without causing it. Amounts in normal form stay far below this limit.
    if (added > std::numeric_limits<std::uint64_t>::max() - big.value)
        FixedFromReal(static_cast<double>(big.value) + static_cast<double>(added), big.step);
    else
        Fixed(big.value + added, big.step);
}

void MegaNumber::subtract(MegaNumber b)
{
    if (b >= *this)
        *this = zero();
    else if (step - b.step < std::ssize(pow1000))
        Fixed(value - std::min(value, b.ValueAt(step)), step);
}

void MegaNumber::multiply(double f)
{
    if (!std::isfinite(f) || f < 0)
        throw std::invalid_argument(fmt::format("An amount cannot be multiplied by {}", f));
    int steps = step;
    // Moves thousands from the factor to the step, so the product stays finite: 5,000,000 becomes
    // 5 and two steps.
    for (; f > 1000; f /= 1000)
        ++steps;
    FixedFromReal(f * static_cast<double>(value), steps);
}

void MegaNumber::divide(double f)
{
    if (std::isnan(f) || f <= 0)
        throw std::invalid_argument(fmt::format("An amount cannot be divided by {}", f));
    int steps = step;
    // A tiny divisor can push the quotient beyond a double. Each factor of 1000 is made up for by
    // a step: one billion units divided by 1e-300 need one.
    for (; std::isinf(static_cast<double>(value) / f); f *= 1000)
        ++steps;
    FixedFromReal(static_cast<double>(value) / f, steps);
}

bool MegaNumber::Equals(const std::any& other) const
{
    const auto* number = std::any_cast<MegaNumber>(&other);
    return number && *number == *this;
}

std::size_t MegaNumber::GetHashCode() const
{
    // A value in normal form takes 40 bits at most, so the shift loses none of them and leaves
    // room for the 16 of the step.
    return std::hash<std::uint64_t>()(value << 16 | step);
}

void MegaNumber::Fixed(std::uint64_t units, int steps)
{
    // Works on the parameters and writes the members last, so a throw changes nothing. 2.5 x 10^12
    // units at step 3 become 2.5 x 10^9 at step 4, and 5 x 10^8 become 5 x 10^11 at step 2.
    for (; units >= kOne * 1000 && units < kTooLongToNormalise; units /= 1000)
        ++steps;
    for (; units < kOne && units > 0 && steps > 0; units *= 1000)
        --steps;

    // Still below 1 means that no step was left to borrow from, so a fraction at step 0 turns into
    // zero.
    if (units < kOne)
        units = steps = 0;
    if (steps > std::numeric_limits<std::uint16_t>::max())
        throw std::overflow_error(fmt::format("An amount cannot reach step {}", steps));
    value = units;
    step = static_cast<std::uint16_t>(steps);
}

void MegaNumber::FixedFromReal(double units, int steps)
{
    // From 2^64 on the cast below would be undefined. The loop goes on until the units are under
    // 10^18, where Fixed can normalise them further.
    if (units >= kTooLongToHold)
        for (; units >= static_cast<double>(kTooLongToNormalise); units /= 1000)
            ++steps;
    Fixed(static_cast<std::uint64_t>(units), steps);
}

std::uint64_t MegaNumber::ValueAt(int higherStep) const
{
    const int distance = higherStep - step;
    // The step given must not be lower than the own, or the index would be negative. Beyond six
    // steps even the largest 64-bit value comes to less than one unit.
    return distance < std::ssize(pow1000) ? value / pow1000[distance] : 0;
}

MegaNumber operator+(MegaNumber a, MegaNumber b)
{
    a.Add(b);
    return a;
}

MegaNumber operator-(MegaNumber a, MegaNumber b)
{
    a.subtract(b);
    return a;
}

MegaNumber operator*(MegaNumber a, float f)
{
    a.multiply(f);
    return a;
}

MegaNumber operator*(float f, MegaNumber a)
{
    return a * f;
}

MegaNumber operator/(MegaNumber a, float f)
{
    a.divide(f);
    return a;
}

} // namespace larkspur
