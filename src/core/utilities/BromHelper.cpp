/*
 * Small stateless helpers for gameplay and layout. The text readers share ReadThreeNumbers and
 * differ in the separator and in what they make of the numbers. The camera angle and the top
 * offset both follow Narrowness, so they change together with the shape of the screen.
 */
#include "core/utilities/BromHelper.h"

#include "engine/base/HtmlColor.h"
#include "engine/graphics/Screen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace larkspur
{
namespace
{

constexpr int kMostShuffledInts = 10'000'000;
constexpr float kWidestFieldOfView = 50;
constexpr float kNarrowestFieldOfView = 60;
constexpr float kNarrowestTopOffset = -50;

// A missing part fails like one that is not a number, while parts after the third are ignored.
Vec3 ReadThreeNumbers(std::string_view text, std::string_view separator)
{
    const std::vector<std::string> parts = Split(text, separator);
    Vec3 numbers;
    for (int i = 0; i < Vec3::length(); ++i)
    {
        const std::optional<float> number = i < std::ssize(parts) ? ParseNumber<float>(parts[i]) : std::nullopt;
        if (!number)
            throw std::invalid_argument(fmt::format("\"{}\" is not three numbers", text));
        numbers[i] = *number;
    }
    return numbers;
}

// 0 for the widest screens, 1 for the narrowest.
float Narrowness()
{
    constexpr float kWidest = BromHelper::MaxScreenRatio;
    constexpr float kNarrowest = BromHelper::MinScreenRatio;
    // A ratio outside the limits counts as the nearer limit. A ratio of 0.5 gives 0.25 / 0.2882,
    // about 0.87, and so a field of view near 58.7 degrees and an offset near -43.
    return (kWidest - std::clamp(Screen::Size().x / Screen::Size().y, kNarrowest, kWidest)) / (kWidest - kNarrowest);
}

// The width includes the minus sign, so 5 becomes "05" and -5 becomes "-05".
std::string TwoDigits(int number)
{
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

} // namespace

std::vector<int> BromHelper::GetShuffleInts(int count)
{
    if (count > kMostShuffledInts)
        throw std::invalid_argument(fmt::format("{} numbers are too many to shuffle", count));
    // A negative count gives an empty list. As RandomSort moves the first item to the end, 0 comes
    // last.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return RandomSort(numbers);
}

Vec3 BromHelper::GetYFlatRandomVector3(Vec3 centre, float maxRadius, float minRadius)
{
    const float radius = Random::Range(minRadius, maxRadius);
    // Taken as radians: some 57 turns, which spreads the points evenly enough.
    const float angle = Random::Range(0.0f, 360.0f);
    return centre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

Vec3 BromHelper::GetVector3(std::string_view s)
{
    return ReadThreeNumbers(ReplaceAll(ReplaceAll(s, "(", ""), ")", ""), ",");
}

Vec3 BromHelper::GetVector3ByString(std::string_view str)
{
    return ReadThreeNumbers(str, "_");
}

Color BromHelper::GetColorByString(std::string_view str)
{
    // The channels are not clamped: "255_128_0" gives 1, about 0.5 and 0, and a number above 255
    // gives more than 1.
    const Vec3 channels = GetVector3ByString(str) / 255.0f;
    return {channels.r, channels.g, channels.b};
}

Color BromHelper::ConvertColor(std::string_view colorString)
{
    return ParseHtmlColor(colorString).value_or(Color());
}

Color BromHelper::GetIncrementColor(float increment, Color color)
{
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // A grey has no saturation to change, and black or white would divide 0 by 0 below.
    if (min == max)
        return color;

    const float lightness = (max + min) / 2;
    // This is the saturation of the HSL model. For channels 0.75, 0.5 and 0.25 it is 0.5, so an
    // increment of 0.2 gives a spread of 1.25, one of 0.8 gives 2, which is full saturation, and
    // -1 gives 0, the plain grey.
    const float saturation = (max - min) / (lightness < 0.5f ? max + min : 2 - max - min);
    // How far each channel moves from the grey of the same lightness: never beyond full saturation.
    const float spread = increment < 0 ? 1 + increment : 1 / std::max(saturation, 1 - increment);
    return Lerp(Color{lightness, lightness, lightness}, color.WithAlpha(1), spread).WithAlpha(1);
}

Vec3 BromHelper::RefreshScale(Vec2 oldSize, Vec2 newSize)
{
    const Vec2 growth = newSize / oldSize;
    // The side that grew more decides: growth of 2 by 1.5 gives 0.5. The 1 in the list keeps
    // content that shrank from being enlarged.
    return Vec3(1 / std::max({1.0f, growth.x, growth.y}));
}

float BromHelper::GetCameraFieldOfView()
{
    return Lerp(kWidestFieldOfView, kNarrowestFieldOfView, Narrowness());
}

float BromHelper::GetUGUITopOffsetY()
{
    return Narrowness() * kNarrowestTopOffset;
}

std::string BromHelper::GetTimeStr(int seconds)
{
    // Hours do not wrap into days: 90061 seconds give "25:01:01".
    return fmt::format("{}:{}:{}", TwoDigits(seconds / 3600), TwoDigits(seconds % 3600 / 60), TwoDigits(seconds % 60));
}

} // namespace larkspur
