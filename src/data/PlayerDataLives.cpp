// Lives are saved as the moment at which all of them are back. The saved count only caches what follows from that.
#include "data/PlayerData.h"

#include "data/SavedValues.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace larkspur
{

using engine::Store;
using engine::Time;

namespace
{
constexpr std::string_view kLifeCountKey = "LifeCount";
constexpr std::string_view kUnlimitedUntilKey = "UnLimitLifeTime";
} // namespace

int PlayerData::GetLifeTimeSharp()
{
    const int maxLives = Parameters().MaxLifeValue;
    const int refillSeconds = Parameters().LifeRecoverTime;
    const std::int64_t now = Time::UnixSeconds();
    std::int64_t untilFull = saved::Moment(kLifeTimeKey, 0) - now;
    if (untilFull <= 0)
    {
        saved::SetMoment(kLifeTimeKey, now);
        Store::SetInt(kLifeCountKey, maxLives);
        return 0;
    }
    // Further ahead than a refill of every life, the clock has been put back: the lives come back from now on.
    const std::int64_t longest = std::int64_t{maxLives} * refillSeconds;
    // With 5 lives of 600 seconds each, a moment 10000 seconds ahead is pulled in to 3000.
    if (untilFull > longest)
    {
        untilFull = longest;
        saved::SetMoment(kLifeTimeKey, now + longest);
    }

    // Rounds up, since a life that is partly refilled is still missing. At 600 seconds a life, 601
    // seconds until full means two are missing. refillSeconds must be above zero here.
    const std::int64_t missing = (untilFull + refillSeconds - 1) / refillSeconds;
    Store::SetInt(kLifeCountKey, static_cast<int>(std::max<std::int64_t>(0, maxLives - missing)));
    // Taking 1 off before the remainder and adding it after keeps the result between 1 and
    // refillSeconds, so 0 is left to mean full. With 600 seconds a life, 600 gives 600 and 601
    // gives 1.
    return static_cast<int>((untilFull - 1) % refillSeconds) + 1;
}

int PlayerData::GetLifeCount()
{
    if (IsMaxLifeCount())
        return Parameters().MaxLifeValue;
    // The saved count may be behind the clock, so it is brought up to date before it is read.
    GetLifeTimeSharp();
    return saved::Int(kLifeCountKey);
}

bool PlayerData::IsMaxLifeCount()
{
    const int maxLives = Parameters().MaxLifeValue;
    return saved::IntOrCreate(kLifeCountKey, maxLives) >= maxLives;
}

void PlayerData::CostLife()
{
    // The comparison is strict: with StartCostLifeLv at 5, level 6 is the first to cost a life.
    if (GetUnLimitTimeSpan() <= 0 && GetShowLevel() > Parameters().StartCostLifeLv)
        SetLifeTime(false);
}

void PlayerData::AddLife()
{
    engine::LogInfo("AddLife");
    SetLifeTime(true);
}

void PlayerData::SetLifeTime(bool isAdd)
{
    const int refillSeconds = Parameters().LifeRecoverTime;
    const std::int64_t now = Time::UnixSeconds();
    // A moment in the past counts as now. Otherwise, with lives full since 1000 seconds ago, a
    // loss of 600 would still end in the past and cost nothing.
    const std::int64_t fullAt = std::max(now, saved::Moment(kLifeTimeKey, 0));
    // A life is one refill's worth of time: losing it moves the full moment later, gaining it
    // moves it earlier, but not before now.
    saved::SetMoment(kLifeTimeKey, std::max(now, fullAt + (isAdd ? -refillSeconds : refillSeconds)));
    // Refreshes the cached count, and pulls the moment back in if a loss at zero lives pushed it
    // too far ahead.
    GetLifeTimeSharp();
}

int PlayerData::GetUnLimitTimeSpan()
{
    const std::int64_t now = Time::UnixSeconds();
    return saved::ClampToInt(saved::Moment(kUnlimitedUntilKey, now) - now);
}

void PlayerData::SetUnLimitTimeSpan(int addTime)
{
    // The later end wins and the times don't add up: 300 seconds granted with 100 left gives 300,
    // and 100 granted with 300 left changes nothing.
    const std::int64_t end = std::max(saved::Moment(kUnlimitedUntilKey, 0), Time::UnixSeconds() + addTime);
    saved::SetMoment(kUnlimitedUntilKey, end);
    engine::LogInfo("{}: {}", kUnlimitedUntilKey, end);
}

} // namespace larkspur
