/*
 * Counts the seconds during which the game has the focus, keeps the sum in Store and sends the
 * newly counted part as an analytics event. The timer, the loss of the focus and quitting lead to
 * TrackOnlineTime, which starts the next stretch at the moment it ends the last.
 */
#include "core/tracking/OnlineTime.h"

#include "core/tracking/ABTestManager.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"
#include "platform/KavoApplication.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kTotalKey = "_kavo_total_online_time_";
constexpr float minRequestInterval = 30; // seconds

} // namespace

void OnlineTime::OnCreate()
{
    mTotalOnlineTime = Store::GetFloat(kTotalKey);
    mLastRecordTime = Time::Real();
    CallRepeating("OnTick", minRequestInterval, minRequestInterval, [this] { OnTick(); });
}

void OnlineTime::OnTick()
{
    // A window without the focus runs on, but nobody is playing.
    if (mFocused)
        TrackOnlineTime();
}

void OnlineTime::OnFocus(bool focused)
{
    // TrackOnlineTime must run while mFocused is still true, or the last stretch would count as 0.
    // On return the mark moves to now, which leaves out the time away.
    if (focused)
        mLastRecordTime = Time::Real();
    else
        TrackOnlineTime();
    mFocused = focused;
}

float OnlineTime::UnrecordedSeconds() const
{
    return mFocused ? static_cast<float>(Time::Real() - mLastRecordTime) : 0;
}

float OnlineTime::TotalOnlineTime() const
{
    return mTotalOnlineTime + UnrecordedSeconds();
}

void OnlineTime::SetTotalOnlineTime(float seconds)
{
    mTotalOnlineTime = seconds;
    Store::SetFloat(kTotalKey, seconds);
    Store::Save();
}

void OnlineTime::TrackOnlineTime()
{
    // Read before the mark moves, since afterwards it would be 0.
    const float seconds = UnrecordedSeconds();
    mLastRecordTime = Time::Real();
    SetTotalOnlineTime(mTotalOnlineTime + seconds);
    KavoApplication& app = Object().Get<KavoApplication>();
    app.AnalyticsCustom("Event_GameRunTime",
                        {{"time", seconds}, {"AppTag", app.appTag()}, {"ABT", ABTestManager::abtValue()}});
}

} // namespace larkspur
