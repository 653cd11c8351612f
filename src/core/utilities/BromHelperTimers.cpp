/*
 * Keeps named moments in Store and tells how far they lie from the present. SetOneTime writes them
 * and TimeSince reads them back, and the spin and advertisement timers are built on these two with
 * keys of their own. Both sides use the local clock of Now, so saved counts and fresh ones can be
 * subtracted directly.
 */
#include "core/utilities/BromHelper.h"

#include "engine/storage/Store.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <stdexcept>

namespace larkspur
{
namespace
{

using namespace std::chrono_literals;
using Ticks = BromHelper::Ticks;
using RealSeconds = std::chrono::duration<double>;

constexpr std::string_view kAdsBeginKey = "WatchAdsTimeBegin";
constexpr RealSeconds kSpinPause = 18h;
constexpr std::chrono::sys_days kCalendarStart = 1y / 1 / 1;
// The span is about 3.2 x 10^18 ticks, which fits the 64 bits of Ticks.
constexpr Ticks kCalendarLength = std::chrono::sys_days(10000y / 1 / 1) - kCalendarStart;

Ticks Now()
{
    // The start of the calendar lies before 1970, so its time since the epoch is negative and
    // subtracting it moves the count forward.
    return std::chrono::milliseconds(Time::UnixMilliseconds()) + std::chrono::seconds(Time::LocalOffsetSeconds()) -
           kCalendarStart.time_since_epoch();
}

// Works on floating seconds, so that an offset too large for Ticks can still be tested. A NaN
// fails the first comparison.
bool IsInCalendar(RealSeconds moment)
{
    return moment.count() >= 0 && moment < kCalendarLength;
}

// Positive for a past moment, negative for one ahead, and empty when nothing is saved.
std::optional<Ticks> TimeSince(std::string_view key)
{
    const std::string text = Store::GetString(key);
    if (text.empty())
        return std::nullopt;
    const std::optional<std::int64_t> ticks = ParseNumber<std::int64_t>(text);
    if (!ticks || !IsInCalendar(Ticks(*ticks)))
        throw std::invalid_argument(fmt::format("The saved \"{}\" is not a time: \"{}\"", key, text));
    return Now() - Ticks(*ticks);
}

} // namespace

void BromHelper::SetNowTime(std::string_view key)
{
    SetOneTime(key, 0);
}

void BromHelper::SetOneTime(std::string_view key, double timeOffset)
{
    const RealSeconds offset(timeOffset);
    // Tested before the rounding below, which could not hold an offset beyond the range of Ticks.
    if (!IsInCalendar(RealSeconds(Now()) + offset))
        throw std::invalid_argument(fmt::format("There is no moment {} seconds from now", timeOffset));
    Store::SetString(key, std::to_string((Now() + std::chrono::round<Ticks>(offset)).count()));
}

bool BromHelper::GetTimeIsOut(std::string_view key, double timeOffset)
{
    const std::optional<Ticks> passed = TimeSince(key);
    return !passed || RealSeconds(*passed).count() >= timeOffset;
}

bool BromHelper::GetOneTime(std::string_view key)
{
    return GetTimeIsOut(key, 0);
}

std::int64_t BromHelper::GetOneTimeInt(std::string_view key)
{
    // The division cuts towards zero: 1.5 seconds ahead gives -1.
    return TimeSince(key).value_or(0s) / 1s;
}

void BromHelper::SetNextSpinTime()
{
    SetOneTime(spinKey, kSpinPause.count());
}

Ticks BromHelper::GetSpinTime()
{
    // The due moment lies ahead, so the sign is turned: an hour before it, TimeSince gives minus
    // one hour and this gives one hour. Once it has passed, or if none is saved, the result is
    // zero.
    return std::max(-TimeSince(spinKey).value_or(0s), Ticks::zero());
}

void BromHelper::SetWatchAdsBeginTime()
{
    SetNowTime(kAdsBeginKey);
}

std::int64_t BromHelper::GetWatchAdsEndTime()
{
    // A clock that was set back would otherwise give a negative time.
    return std::max<std::int64_t>(GetOneTimeInt(kAdsBeginKey), 0);
}

} // namespace larkspur
