/*
 * Keeps the frame clocks in one Clocks record, which Advance moves on; between two advances the
 * getters return the same values. The wall clock is read from the system at the time of asking,
 * unless the configuration gives a virtual start, in which case it moves with the real clock and
 * with shifts.
 */
#include "engine/time/Time.h"

#include "engine/app/EngineConfig.h"
#include "engine/base/RunState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine
{
namespace
{

struct Clocks
{
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    double wallShift = 0;
    std::int64_t frames = 0;
};

Clocks& State()
{
    return RunState<Clocks>();
}

double WallSeconds()
{
    if (Config().virtualWallClock)
        return *Config().virtualWallClock + State().real + State().wallShift;
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return now.count() + State().wallShift;
}

} // namespace

float Time::Delta()
{
    return State().delta;
}

float Time::UnscaledDelta()
{
    return State().unscaledDelta;
}

double Time::Scaled()
{
    return State().scaled;
}

double Time::Unscaled()
{
    return State().unscaled;
}

double Time::Real()
{
    return State().real;
}

std::int64_t Time::FrameCount()
{
    return State().frames;
}

float Time::Scale()
{
    return State().scale;
}

void Time::SetScale(float scale)
{
    State().scale = std::max(0.0f, scale);
}

std::int64_t Time::UnixSeconds()
{
    // Floor rather than truncation keeps times before 1970 in order: -1500 ms becomes -2, not -1.
    return static_cast<std::int64_t>(std::floor(UnixMilliseconds() / 1000.0));
}

std::int64_t Time::UnixMilliseconds()
{
    return std::llround(WallSeconds() * 1000);
}

std::int64_t Time::LocalOffsetSeconds()
{
    const std::time_t now = UnixSeconds();
    std::tm local{};
    return !Config().virtualWallClock && localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

void Time::ShiftWallClock(double seconds)
{
    State().wallShift += seconds;
}

void Time::Advance(double seconds)
{
    Clocks& clocks = State();
    // The cap comes before the scale. A frame of 0.25 s at scale 0.5 adds 0.1 to the unscaled
    // clock, 0.05 to the scaled one and the full 0.25 to the real one.
    clocks.unscaledDelta = std::min(static_cast<float>(seconds), kLongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.scaled += clocks.delta;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.real += seconds;
    ++clocks.frames;
}

} // namespace engine
