// The week of reminders that follows the player's leaving.
#include "platform/KavoApplication.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <chrono>

namespace larkspur
{
namespace
{

using namespace std::chrono;

// Before this, the night still counts as the day before.
constexpr hours kMorning{6};
constexpr hours kNoon{12};
constexpr hours kEvening{18};
constexpr hours kLateEvening{22};
constexpr hours kNight{23};

} // namespace

void KavoApplication::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                                  const std::string& day468Msg)
{
    const milliseconds localNow = milliseconds(Time::UnixMilliseconds()) + seconds(Time::LocalOffsetSeconds());
    const milliseconds timeOfDay = localNow - floor<days>(localNow);
    const int today = timeOfDay < kMorning ? -1 : 0;

    const auto remind = [&](const std::string& message, int daysAhead, milliseconds at) {
        const seconds delay = duration_cast<seconds>(days(today + daysAhead) + at - timeOfDay);
        AddLocalNotification(getRandomString(message), static_cast<float>(delay.count()));
    };

    const bool atNight = timeOfDay < kMorning || timeOfDay >= kNight;
    remind(morrowMsg, 1, atNight ? kLateEvening : timeOfDay);
    for (const int daysAhead : {2, 4, 6})
        remind(day357Msg, daysAhead, kNoon);
    for (const int daysAhead : {3, 5, 7})
        remind(day468Msg, daysAhead, kEvening);
}

std::string KavoApplication::getRandomString(const std::string& str)
{
    const std::vector<std::string> variants = Split(str, "|||");
    return variants[Random::Range(0, static_cast<int>(variants.size()))];
}

} // namespace larkspur
