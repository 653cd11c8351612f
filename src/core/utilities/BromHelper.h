// Odds and ends: a random order, vectors and colours from text, fitting to the screen, and saved timers.
#pragma once

#include "core/Prelude.h"
#include "engine/time/Random.h"

#include <chrono>

namespace larkspur
{

class Helpers
{
};

class BromHelper : public Helpers
{
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::string_view spinKey = "NextSpinTime";
    // Width over height.
    static constexpr float MaxScreenRatio = 0.75f;
    static constexpr float MinScreenRatio = 0.4618f;

    // The first item always comes last; the others come in any order.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list)
    {
        if (list.empty())
            return {};
        std::vector<T> sorted(list.begin() + 1, list.end());
        Random::Shuffle(sorted);
        sorted.push_back(list.front());
        return sorted;
    }

    // RandomSort of 0 to count - 1. Throws for more than ten million.
    static std::vector<int> GetShuffleInts(int count);
    // A point at the height of the centre.
    static Vec3 GetYFlatRandomVector3(Vec3 centre, float maxRadius, float minRadius);

    // From "(1.0, 2.5, 0.0)", "1_2.5_0" and "255_128_0". They throw unless the first three parts are numbers.
    static Vec3 GetVector3(std::string_view s);
    static Vec3 GetVector3ByString(std::string_view str);
    static Color GetColorByString(std::string_view str);
    // White for a text that is not an HTML colour.
    static Color ConvertColor(std::string_view colorString);
    // More or less saturated, by an increment from -1 to 1. The result is opaque, unless it is a grey.
    static Color GetIncrementColor(float increment, Color color);

    // The uniform scale at which content that has grown fits its old size.
    static Vec3 RefreshScale(Vec2 oldSize, Vec2 newSize);
    // From the widest screen to the narrowest: 50 to 60 degrees, and 0 to -50 units.
    static float GetCameraFieldOfView();
    static float GetUGUITopOffsetY();

    // "01:01:01"
    static std::string GetTimeStr(int seconds);

    // Moments are saved as the decimal count of ticks since 0001-01-01, local time; offsets are seconds. A saved text
    // that is no such moment throws, and so does an offset that leads to none.
    static void SetNowTime(std::string_view key);
    static void SetOneTime(std::string_view key, double timeOffset);
    // Whether that long has passed since the saved moment; true too when there is none.
    static bool GetTimeIsOut(std::string_view key, double timeOffset);
    static bool GetOneTime(std::string_view key);
    // Whole seconds since the saved moment, negative while it lies ahead; 0 when there is none.
    static std::int64_t GetOneTimeInt(std::string_view key);

    // The next spin is due in 18 hours; the time that is left of them.
    static void SetNextSpinTime();
    static Ticks GetSpinTime();
    // The ads begin now; the whole seconds since then.
    static void SetWatchAdsBeginTime();
    static std::int64_t GetWatchAdsEndTime();
};

} // namespace larkspur
