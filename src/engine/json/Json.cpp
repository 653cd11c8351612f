/*
 * Wraps the nlohmann parser and writer so that deep nesting is refused and broken UTF-8 does not
 * stop the writing.
 */
#include "engine/json/Json.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine
{
namespace
{

constexpr int kMaxDepth = 100;

// The parser calls this as it goes. True keeps the value; the exception ends the parse before the
// tree grows deeper.
bool LimitDepth(int depth, Json::parse_event_t, Json&)
{
    if (depth > kMaxDepth)
        throw std::runtime_error(fmt::format("JSON is nested more than {} deep", kMaxDepth));
    return true;
}

} // namespace

Json ParseJson(std::string_view text)
{
    return Json::parse(text, LimitDepth);
}

// Well-formed text that is nested too deep gives nothing as well.
std::optional<Json> TryParseJson(std::string_view text)
{
    try
    {
        return ParseJson(text);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}

} // namespace engine
