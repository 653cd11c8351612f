// The parameters of an analytics event: `{{"level", 12}, {"path", "win"}}`. Their order is part of the format.
#pragma once

#include <fmt/core.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace larkspur
{

// A text or a number in the form in which it is sent. A missing value is the empty text.
class AnalyticsValue
{
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : mText(std::move(text)) {}
    AnalyticsValue(std::string_view text) : mText(text) {}
    AnalyticsValue(const char* text) : mText(text) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> AnalyticsValue(Number number) : mText(fmt::format("{}", number)) {}

    const std::string& Text() const { return mText; }

private:
    std::string mText;
};

using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace larkspur
