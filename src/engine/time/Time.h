// The three clocks: game time, real time and the wall clock. All in seconds.
#pragma once

#include <cstdint>

namespace engine
{

// Absorbs rounding in sums of frame times, so that a wait of half a second takes 30 frames and not 31.
inline constexpr float kTimeTolerance = 1e-4f;

class Time
{
public:
    static constexpr float kLongestFrame = 0.1f;

    // This frame's length in game time, which the time scale stretches.
    static float Delta();
    static float UnscaledDelta();
    // Game time since the launch.
    static double Scaled();
    // The sum of all unscaled frame lengths.
    static double Unscaled();
    // Real time since the launch; here a long frame counts in full.
    static double Real();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    // The wall clock, since 1970-01-01 UTC.
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();
    // What to add to the wall clock to get local time.
    static std::int64_t LocalOffsetSeconds();
    static void ShiftWallClock(double seconds);

private:
    friend class Engine;
    static void Advance(double seconds);
};

} // namespace engine
