// How PlayerData reads and writes the store. A value that cannot be read is logged and counts as its default, so that
// the game starts on any save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur::saved
{

// Logs each bad value once a run, however often it is read.
void ReportUnreadable(std::string_view key, std::string_view value);

int Int(std::string_view key, int fallback = 0);
std::string Text(std::string_view key, std::string_view fallback = {});
// Seconds since 1970, kept as decimal text.
std::int64_t Moment(std::string_view key, std::int64_t fallback);

// These also write the default where there is no value of the type.
int IntOrCreate(std::string_view key, int fallback);
std::string TextOrCreate(std::string_view key, std::string_view fallback);

void SetMoment(std::string_view key, std::int64_t seconds);
// These two stop at the ends of the integer range.
void SetClampedInt(std::string_view key, std::int64_t value);
void AddToInt(std::string_view key, int amount);
// Adds an item to a list separated by ",".
void Append(std::string_view key, std::string_view item);

int ClampToInt(std::int64_t value);
// Keeps the first of equal items.
std::vector<std::string> Distinct(const std::vector<std::string>& items);

} // namespace larkspur::saved
