/*
 * Reads typed values from the store and gives a default where a value is missing or has another
 * type. Values that exist but cannot be used go through ReportUnreadable. Totals and lists are
 * changed by reading the old value, altering it and writing the whole back.
 */
#include "data/SavedValues.h"

#include "engine/base/Log.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/storage/Store.h"

#include <algorithm>
#include <limits>
#include <set>

namespace larkspur::saved
{

using engine::Store;

namespace
{

constexpr std::int64_t kLatestMoment = 253'402'300'799; // the end of the year 9999: far from any overflow

struct ReportedValues
{
    std::set<std::string> messages;
};

// The stored type must match exactly: a number saved as text is reported, not converted, when an
// int is asked for.
template <class T>
std::optional<T> Read(std::string_view key)
{
    const std::optional<engine::StoreValue> value = Store::Get(key);
    if (!value)
        return std::nullopt;
    if (const T* typed = std::get_if<T>(&*value))
        return *typed;
    ReportUnreadable(key, std::visit([](const auto& other) { return fmt::format("{}", other); }, *value));
    return std::nullopt;
}

// A value of the wrong type is reported and then overwritten. The type of the fallback decides
// what is stored, so TextOrCreate passes a std::string.
template <class T>
T ReadOrCreate(std::string_view key, T fallback)
{
    if (std::optional<T> value = Read<T>(key))
        return *value;
    Store::Set(key, fallback);
    return fallback;
}

} // namespace

void ReportUnreadable(std::string_view key, std::string_view value)
{
    const std::string message = fmt::format("The saved \"{}\" holds \"{}\", which cannot be used", key, value);
    // insert tells whether the message is new. Key and value are both part of it, so another bad
    // value under the same key is logged too.
    if (engine::RunState<ReportedValues>().messages.insert(message).second)
        engine::Log(engine::LogLevel::Warning, message);
}

int Int(std::string_view key, int fallback)
{
    return Read<int>(key).value_or(fallback);
}

std::string Text(std::string_view key, std::string_view fallback)
{
    return Read<std::string>(key).value_or(std::string(fallback));
}

std::int64_t Moment(std::string_view key, std::int64_t fallback)
{
    const std::optional<std::string> text = Read<std::string>(key);
    if (!text)
        return fallback;
    const std::optional<std::int64_t> seconds = engine::ParseNumber<std::int64_t>(*text);
    // "0" is accepted and "-1" is not. SetMoment does not check this range, so a moment outside it
    // is only turned down here.
    if (seconds && *seconds >= 0 && *seconds <= kLatestMoment)
        return *seconds;
    ReportUnreadable(key, *text);
    return fallback;
}

int IntOrCreate(std::string_view key, int fallback)
{
    return ReadOrCreate(key, fallback);
}

std::string TextOrCreate(std::string_view key, std::string_view fallback)
{
    return ReadOrCreate(key, std::string(fallback));
}

void SetMoment(std::string_view key, std::int64_t seconds)
{
    Store::SetString(key, std::to_string(seconds));
}

void SetClampedInt(std::string_view key, std::int64_t value)
{
    Store::SetInt(key, ClampToInt(value));
}

void AddToInt(std::string_view key, int amount)
{
    // Added in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647. A missing total
    // counts as 0.
    SetClampedInt(key, std::int64_t{Int(key)} + amount);
}

// Adding 7 to an empty list gives "7", then adding 8 gives "7,8". Repeated items are kept;
// Distinct removes them on reading.
void Append(std::string_view key, std::string_view item)
{
    const std::string list = Text(key);
    Store::SetString(key, fmt::format("{}{}{}", list, list.empty() ? "" : ",", item));
}

int ClampToInt(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::vector<std::string> Distinct(const std::vector<std::string>& items)
{
    std::vector<std::string> distinct;
    for (const std::string& item : items)
        if (std::ranges::find(distinct, item) == distinct.end())
            distinct.push_back(item);
    return distinct;
}

} // namespace larkspur::saved
