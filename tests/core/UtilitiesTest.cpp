/*
 * Covers the small helpers: large numbers, short number texts, the key counter, files, typed
 * preferences, random orders, text conversion, colours, screen fitting and timers. The number
 * tests need no engine. The others use UtilitiesTest, which starts one on a temporary data folder
 * and can start it again with another screen size. Many cases concern input at the edge of a
 * range, where a helper must clamp, fall back or throw.
 */
#include "core/utilities/BromHelper.h"
#include "core/utilities/KMHelper.h"
#include "core/utilities/KavoPlayerPrefs.h"
#include "core/utilities/KeyHelper.h"
#include "core/utilities/MegaNumber.h"
#include "core/utilities/XFile.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"
#include "harness/Driver.h"
#include "support/Fixture.h"

#include <glm/geometric.hpp>

#include <set>

namespace larkspur
{
namespace
{

using namespace std::chrono_literals;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kLargestInt = std::numeric_limits<int>::max();

MegaNumber Mega(std::string_view text)
{
    return MegaNumber::Parse(text);
}

TEST(MegaNumberTest, ArithmeticEndsInNormalForm)
{
    // The text is an amount in billionths, then the step, each step being a factor of 1000. So
    // 600000000_0 plus 999500000000_0 is 1000.1 at step 0, which becomes 1.0001 at step 1. Parsing
    // ignores a third part.
    const std::pair<MegaNumber, std::string_view> cases[] = {
        {MegaNumber(-0.5f, 0), "500000000_0"},
        {MegaNumber(0.5f, 0) + MegaNumber::zero(), "0_0"},
        {MegaNumber(0.5f, 1) + MegaNumber::zero(), "500000000000_0"},
        {Mega("600000000_0") + Mega("999500000000_0_ignored"), "1000100000_1"},
        {MegaNumber(2, 0) + MegaNumber(5, 1), "5002000000_1"},
        {MegaNumber(5, 9) + MegaNumber(1, 1), "5000000000_9"},
        {MegaNumber(1, 2) - MegaNumber(1, 1), "999000000000_1"},
        {MegaNumber(5, 2) - MegaNumber(6, 2), "0_0"},
        {MegaNumber(0.5f, 9) - MegaNumber(1, 1), "500000000_9"},
        {2e6f * MegaNumber(1.5f, 0), "3000000000_2"},
        {MegaNumber(5, 3) * 0, "0_0"},
        {MegaNumber(1, 1) / 8, "125000000000_0"},
        {MegaNumber(1, 3) / 3e6f, "333000000000_0"},
        // Nothing wraps around.
        {MegaNumber(0.5f, 1) - MegaNumber(900, 0), "0_0"},
        {Mega("10000000000000000000_0") + Mega("10000000000000000000_0"), "20000000000_3"},
        {MegaNumber(1, 0) / 0x1p-40f, "1099511627_4"},
        {MegaNumber(1, 0) / kInfinity, "0_0"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.ToString(), text);

    MegaNumber huge(1, 0);
    // The quotient, about 2.02e323, is beyond the range of a double. It comes out as 202.402 at
    // step 107, because 3 * 107 = 321.
    huge.divide(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(huge.currentStep(), 107);
    EXPECT_FLOAT_EQ(huge.floatValue(), 202.402f);
    // An infinite amount is held just below 1000.
    EXPECT_NEAR(MegaNumber(kInfinity, 0).floatValue(), 999.999f, 0.002f);
}

TEST(MegaNumberTest, ComparesStepsFirst)
{
    EXPECT_TRUE(MegaNumber(999, 0) < MegaNumber(1, 1));
    EXPECT_TRUE(MegaNumber(2, 1) > MegaNumber(1, 1));
    EXPECT_TRUE(MegaNumber(2, 1).Equals(Mega("2000000000_1")));
    EXPECT_FALSE(MegaNumber::zero().Equals(0));
}

TEST(MegaNumberTest, WhatMakesNoAmountThrowsAndChangesNothing)
{
    // The last two are one past the limits: steps end at 65535, and the amount is 2 to the power
    // of 64.
    for (const char* text : {"", "12", "1_", "-1_0", "1.5_0", "1_65536", "18446744073709551616_0"})
        EXPECT_THROW(Mega(text), std::invalid_argument) << text;
    EXPECT_THROW(MegaNumber(kNaN, 0), std::invalid_argument);

    MegaNumber number(500, 65535);
    const MegaNumber before = number;
    for (const float factor : {-1.0f, kNaN, kInfinity})
        EXPECT_THROW(number.multiply(factor), std::invalid_argument) << factor;
    for (const float divisor : {0.0f, -1.0f, kNaN})
        EXPECT_THROW(number.divide(divisor), std::invalid_argument) << divisor;
    // 500 * 3 would need the step after 65535, the highest there is.
    EXPECT_THROW(number.multiply(3), std::overflow_error);
    EXPECT_TRUE(number == before);
}

TEST(KMHelperTest, ShortensFromAThousandOn)
{
    // The unit is chosen before rounding, so 999999 becomes 1000k and not 1m. Negative numbers are
    // never shortened.
    const std::pair<int, std::string_view> cases[] = {
        {-5000, "-5000"},  {999, "999"},    {1000, "1k"},       {1005, "1.01k"},           {1500, "1.5k"},
        {999999, "1000k"}, {1000000, "1m"}, {2345678, "2.35m"}, {kLargestInt, "2147.48m"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(KMHelper::KM(number), text);
}

class UtilitiesTest : public Fixture<Driver>
{
protected:
    UtilitiesTest() { StartOn(1080, 1920); }
    // The engine stops here, before the folder it writes to is removed along with the members.
    ~UtilitiesTest() override { Stop(); }

    void StartOn(int width, int height)
    {
        EngineConfig config = DefaultConfig();
        config.dataDir = mFolder.Path();
        config.screenWidth = width;
        config.screenHeight = height;
        Start(config);
    }

    TemporaryFolder mFolder;
};

TEST_F(UtilitiesTest, KeysStopAtThree)
{
    KeyHelper::SetCount(-1);
    for (const int expected : {0, 1, 2, 3, 3})
    {
        KeyHelper::AddCount();
        EXPECT_EQ(KeyHelper::GetCount(), expected);
    }
    // Adding one to this value would overflow an int; the count must still end at 3.
    Store::SetInt("BoxKeyCount", kLargestInt);
    KeyHelper::AddCount();
    EXPECT_EQ(KeyHelper::GetCount(), 3);
}

TEST_F(UtilitiesTest, FilesComeBackAsTheyWereWritten)
{
    using enum XFile::EStreamingAssetType;
    EXPECT_EQ(XFile::LoadPersisitentFile("notes/a.txt"), "");
    XFile::CreatePersisitentFile("notes/a.txt", "a longer text");
    // The second text is shorter, so any rest of the first would show.
    XFile::CreatePersisitentFile("notes/a.txt", "飞燕草");
    // Text files are written with a byte order mark, which loading takes off again.
    EXPECT_EQ(ReadFile(DataPath("notes/a.txt")), "\uFEFF飞燕草");
    EXPECT_EQ(XFile::LoadPersisitentFile("notes/a.txt"), "飞燕草");

    // Raw files keep each byte, including a leading byte order mark and a zero.
    const std::vector<std::uint8_t> bytes{0xEF, 0xBB, 0xBF, 0, 10};
    const std::string path = XFile::GetStreamingAssetsTempAssetURI("a/b", Lua);
    EXPECT_EQ(path, DataPath("TempAssets/LuaRoot/a/b"));
    EXPECT_FALSE(XFile::StreamingAssetsTempAssetFileDirectRead(path));
    XFile::CreateStreamingAssetsTempFile("a/b", bytes, Lua);
    EXPECT_EQ(XFile::StreamingAssetsTempAssetFileDirectRead(path), bytes);

    EXPECT_EQ(XFile::GetAssetURI("a", Datasheet), "jar:file://" + Config().resourceDir + "!/assets/GameConfig/a");
    EXPECT_EQ(XFile::GetAssetURI("/a", XFile::EStreamingAssetType{9}), "jar:file:///a");

    // A file stands where the folder would have to be.
    EXPECT_ANY_THROW(XFile::MakeDir(DataPath("notes/a.txt/below")));
    EXPECT_ANY_THROW(XFile::CreatePersisitentFile("notes/a.txt/below", ""));
    ExpectError("a.txt/below");
}

TEST_F(UtilitiesTest, PrefsGiveAValueOnlyAsItsOwnType)
{
    using Prefs = KavoPlayerPrefs;
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 2);
    Prefs::SetString("s", "7");
    const std::string kept = Prefs::ToJson();
    Prefs::Clear();
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);

    Prefs::Serialize(kept);
    EXPECT_EQ(std::tuple(Prefs::GetInt("i"), Prefs::GetFloat("f"), Prefs::GetString("s")), std::tuple(3, 2.0f, "7"));
    // A value of another type gives the default and is not converted, not even between int and
    // float.
    EXPECT_EQ(std::tuple(Prefs::GetInt("f"), Prefs::GetFloat("i"), Prefs::GetString("i")), std::tuple(0, 0.0f, ""));
    Prefs::DeleteKey("i");
    Prefs::DeleteKey("absent");
    EXPECT_ANY_THROW(Prefs::Serialize("{broken"));
    // Deleting leaves a null in the entry's place, deleting an absent key adds nothing, and the
    // broken text has changed nothing.
    EXPECT_EQ(Prefs::ToJson(), R"({"i":null,"f":2.0,"s":"7"})");

    // This number fits no int, so the default is returned.
    Prefs::Serialize(Json{{"big", 1ull << 63}});
    EXPECT_EQ(Prefs::GetInt("big", -1), -1);
    // A null document leaves nothing to read from or write to, so both throw.
    Prefs::Serialize("null");
    EXPECT_ANY_THROW(Prefs::GetInt("i"));
    EXPECT_ANY_THROW(Prefs::SetInt("i", 1));
}

TEST_F(UtilitiesTest, RandomOrdersEndWithTheFirstItemAndRandomPointsLieOnTheRing)
{
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i)
    {
        const std::vector<int> order = BromHelper::GetShuffleInts(4);
        ASSERT_THAT(order, testing::UnorderedElementsAre(0, 1, 2, 3));
        ASSERT_EQ(order.back(), 0);
        orders.insert(order);

        const Vec3 offset = BromHelper::GetYFlatRandomVector3(Vec3(10), 3, 2) - Vec3(10);
        ASSERT_EQ(offset.y, 0);
        // The distance lies between 2 and 3, with a little room for rounding.
        ASSERT_NEAR(glm::length(offset), 2.5f, 0.501f);
    }
    // With 0 fixed at the end, the other three have 3 * 2 * 1 = 6 orders, and 200 draws are
    // practically certain to show them all.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_TRUE(BromHelper::GetShuffleInts(-1).empty());
    EXPECT_THROW(BromHelper::GetShuffleInts(kLargestInt), std::invalid_argument);
}

TEST_F(UtilitiesTest, VectorsColoursAndTimesFromAndToText)
{
    EXPECT_EQ(BromHelper::GetVector3("(1.0, -2.5, 3, x)"), Vec3(1, -2.5f, 3));
    EXPECT_EQ(BromHelper::GetColorByString("255_51_0"), (Color{1, 0.2f, 0, 1}));
    for (const char* text : {"", "1_2", "1_2_x", "1_2_nan", "1_2_1e99"})
        EXPECT_THROW(BromHelper::GetVector3ByString(text), std::invalid_argument) << text;

    for (const char* text : {"#FF0000", "#ff0000ff", "#F00", "Red"})
        EXPECT_EQ(BromHelper::ConvertColor(text), (Color{1, 0, 0, 1})) << text;
    // Short forms double each digit: 3 becomes 33, which is 51 of 255, or 0.2.
    EXPECT_EQ(BromHelper::ConvertColor("#0F03"), (Color{0, 1, 0, 0.2f}));
    // Unreadable colours give the default colour, whereas unreadable vectors throw.
    for (const char* text : {"", "#", "#12345", "#00000G", "000000"})
        EXPECT_EQ(BromHelper::ConvertColor(text), Color()) << text;

    EXPECT_EQ(BromHelper::GetTimeStr(3661), "01:01:01");
    // Hours run on past a day.
    EXPECT_EQ(BromHelper::GetTimeStr(360000), "100:00:00");
    EXPECT_EQ(BromHelper::GetTimeStr(-61), "00:-01:-01");
}

TEST_F(UtilitiesTest, SaturationMovesAboutTheLightnessAndStopsWhenFull)
{
    const Color pale{0.875f, 0.75f, 0.625f, 0.5f};
    // Lightness is the middle of the largest and smallest channel, here 0.75. At -0.5 the distance
    // of each channel from it halves, so 0.875 becomes 0.75 + 0.0625.
    EXPECT_EQ(BromHelper::GetIncrementColor(-0.5f, pale), (Color{0.8125f, 0.75f, 0.6875f}));
    // An increase divides the distance by 1 - 0.2: 0.75 + 0.125 / 0.8 = 0.90625.
    EXPECT_FLOAT_EQ(BromHelper::GetIncrementColor(0.2f, pale).r, 0.90625f);
    // The colour's saturation is 0.5, so 0.9 would go past full; the distance is only doubled,
    // which takes red exactly to 1.
    EXPECT_EQ(BromHelper::GetIncrementColor(0.9f, pale), (Color{1, 0.75f, 0.5f}));
    EXPECT_EQ(BromHelper::GetIncrementColor(1, {0.375f, 0.25f, 0.125f}), (Color{0.5f, 0.25f, 0}));
    // Grey has no saturation to change and comes back as it was, alpha included.
    EXPECT_EQ(BromHelper::GetIncrementColor(1, {0.3f, 0.3f, 0.3f, 0.5f}), (Color{0.3f, 0.3f, 0.3f, 0.5f}));
}

TEST_F(UtilitiesTest, FittingToContentAndScreen)
{
    // The smaller ratio decides, here 10 / 40, and content that already fits is not enlarged.
    EXPECT_EQ(BromHelper::RefreshScale({10, 10}, {20, 40}), Vec3(0.25f));
    EXPECT_EQ(BromHelper::RefreshScale({10, 10}, {20, 5}), Vec3(0.5f));
    EXPECT_EQ(BromHelper::RefreshScale({10, 10}, {5, 5}), Vec3(1));

    for (const auto& [width, narrowness] : {std::pair(2000, 0.0f), {606, 0.5f}, {300, 1.0f}})
    {
        StartOn(width, 1000);
        EXPECT_NEAR(BromHelper::GetCameraFieldOfView(), 50 + 10 * narrowness, 0.05f);
        EXPECT_NEAR(BromHelper::GetUGUITopOffsetY(), -50 * narrowness, 0.05f);
    }
}

TEST_F(UtilitiesTest, TimersCountOnTheWallClock)
{
    // A timer that was never set counts as run out, whatever the span.
    EXPECT_TRUE(BromHelper::GetTimeIsOut("t", 1e9));
    EXPECT_EQ(BromHelper::GetOneTimeInt("t"), 0);
    EXPECT_EQ(BromHelper::GetSpinTime(), 0s);

    BromHelper::SetOneTime("t", 100);
    BromHelper::SetNextSpinTime();
    BromHelper::SetWatchAdsBeginTime();
    // The time is saved as ticks of 100 nanoseconds since the year 1: the Unix seconds plus the
    // seconds from then to 1970, with seven zeros for the ticks in a second.
    EXPECT_EQ(Store::GetString("WatchAdsTimeBegin"), fmt::format("{}0000000", Time::UnixSeconds() + 62135596800));
    Time::ShiftWallClock(-10.5);
    // The value is negative while the moment lies ahead: 100 + 10.5 seconds remain, cut to 110.
    EXPECT_EQ(BromHelper::GetOneTimeInt("t"), -110);
    EXPECT_FALSE(BromHelper::GetOneTime("t"));
    // The clock now stands before the saved start, and the elapsed time is held at 0.
    EXPECT_EQ(BromHelper::GetWatchAdsEndTime(), 0);

    // Together with the step back the clock is 100 seconds on, exactly at the moment set for t.
    Time::ShiftWallClock(110.5);
    EXPECT_TRUE(BromHelper::GetOneTime("t"));
    EXPECT_FALSE(BromHelper::GetTimeIsOut("t", 1));
    EXPECT_EQ(BromHelper::GetWatchAdsEndTime(), 100);
    EXPECT_EQ(BromHelper::GetSpinTime(), 18h - 100s);
    // These are 18 hours, the whole wait for the next spin, so the remainder stops at zero.
    Time::ShiftWallClock(64800);
    EXPECT_EQ(BromHelper::GetSpinTime(), 0s);

    for (const float offset : {kNaN, kInfinity, -1e12f, 1e12f})
        EXPECT_THROW(BromHelper::SetOneTime("t", offset), std::invalid_argument) << offset;
    // The last two are whole numbers, but too extreme to be accepted as a moment.
    for (const char* text : {"soon", "1.5", "-9223372036854775808", "9223372036854775807"})
    {
        Store::SetString("t", text);
        EXPECT_THROW(BromHelper::GetOneTimeInt("t"), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace larkspur
