/*
 * Checks how lives run out and grow back as the wall clock moves. The save holds one moment,
 * LifeTime, at which all lives will be back, and the count and the seconds to the next life follow
 * from it and the current time. The tests therefore spend lives, shift the clock and read the
 * figures again.
 */
#include "data/PlayerDataFixture.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using engine::Time;

class LivesTest : public PlayerDataTest
{
protected:
    LivesTest() { StartWith({{"ShowLevel", 4}}); }

    // The count, and the seconds until the next life.
    static std::pair<int, int> Lives() { return {Player().GetLifeCount(), Player().GetLifeTimeSharp()}; }
};

TEST_F(LivesTest, ComeBackOneAtATime)
{
    Player().CostLife();
    EXPECT_EQ(Lives(), std::pair(4, 1800));
    Player().CostLife();
    // Two missing lives of 1800 s each put the full refill 3600 s ahead.
    EXPECT_EQ(engine::Store::GetString("LifeTime"), std::to_string(Time::UnixSeconds() + 3600));

    // Each wait adds to those before it: the totals are 0, 1799, 1800, 3599 and 3600 s.
    const std::tuple<int, int, int> steps[] = {{0, 3, 1800}, {1799, 3, 1}, {1, 4, 1800}, {1799, 4, 1}, {1, 5, 0}};
    for (const auto& [wait, count, seconds] : steps)
    {
        Time::ShiftWallClock(wait);
        EXPECT_EQ(Lives(), std::pair(count, seconds));
    }
}

TEST_F(LivesTest, StayBetweenNoneAndFull)
{
    Player().AddLife();
    Player().CostLife();
    EXPECT_EQ(Lives(), std::pair(4, 1800));

    // A day back puts the refill 88200 s away, worth 49 lives, yet the count stops at 0.
    Time::ShiftWallClock(-86400);
    EXPECT_EQ(Player().GetLifeCount(), 0);
    Time::ShiftWallClock(2 * 86400);
    EXPECT_EQ(Lives(), std::pair(5, 0));
}

// A wall clock put right after it ran ahead, even by years, costs no more than every life once.
TEST_F(LivesTest, AClockThatWentBackWithholdsThemNoLongerThanAFullRefill)
{
    const auto recounted = [] {
        const int seconds = Player().GetLifeTimeSharp();
        return std::pair(Player().GetLifeCount(), seconds);
    };
    EXPECT_EQ(recounted(), std::pair(5, 0));
    Time::ShiftWallClock(-3 * 365 * 86400);
    EXPECT_EQ(recounted(), std::pair(0, 1800));
    Time::ShiftWallClock(1800);
    EXPECT_EQ(recounted(), std::pair(1, 1800));
    Time::ShiftWallClock(4 * 1800);
    EXPECT_EQ(recounted(), std::pair(5, 0));
}

TEST_F(LivesTest, AGivenLifeKeepsTheRunningTimer)
{
    Player().CostLife();
    Player().CostLife();
    // Of the 3600 s to a full refill 3000 remain; the given life takes off 1800 and leaves 1200.
    Time::ShiftWallClock(600);
    Player().AddLife();
    EXPECT_EQ(Lives(), std::pair(4, 1200));
}

TEST_F(LivesTest, TheFirstLevelsAreFree)
{
    StartWith({{"ShowLevel", 3}});
    Player().CostLife();
    EXPECT_EQ(Lives(), std::pair(5, 0));
}

TEST_F(LivesTest, AnUnlimitedWindowIsNeverShortenedAndMakesLevelsFree)
{
    Player().SetUnLimitTimeSpan(600);
    Player().SetUnLimitTimeSpan(60);
    EXPECT_EQ(Player().GetUnLimitTimeSpan(), 600);
    Player().SetUnLimitTimeSpan(900);

    // At 899 s the window of 900 still holds; at 900 it is over and a level costs a life again.
    Time::ShiftWallClock(899);
    Player().CostLife();
    EXPECT_EQ(Player().GetLifeCount(), 5);
    Time::ShiftWallClock(1);
    Player().CostLife();
    EXPECT_EQ(Player().GetLifeCount(), 4);
}

} // namespace
} // namespace larkspur
