/*
 * Spins the prize wheel and checks that the prize paid, the sector under the pointer and the
 * number of spins left agree. The count of used spins is saved with the player and decides which
 * prize comes next: spin n pays the sector whose PrizeIndex is n. A prize is paid as soon as the
 * spin starts, long before the wheel stops, so each test checks the holdings first and the picture
 * later.
 */
#include "shop/ShopTest.h"

#include "data/tables/TurnTableTemplate.h"
#include "shop/RollItem.h"

#include <glm/geometric.hpp>

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class WheelTest : public ShopTest
{
protected:
    void OpenWheel(int spinsUsed = 0)
    {
        Arrive();
        // Has to be set before the panel opens, so that the wheel starts with the right sectors
        // marked.
        Player().SetTurnTableIndex(spinsUsed);
        TapAndWait("RollButton");
    }

    std::vector<RollItem*> Sectors() const { return Get("Inner").FindAllInTree<RollItem>(Search::ActiveOnly); }

    // Finds the sector by the picture rather than by its index: the one whose icon is nearest to
    // the pointer, wherever the wheel has turned it.
    const RollItem& SectorUnderPointer() const
    {
        const auto distance = [this](const RollItem* sector) {
            return glm::distance(sector->Object().FindDescendant("Icon")->Position(), Get("Pointer").Position());
        };
        return *std::ranges::min(Sectors(), std::less{}, distance);
    }

    // Reads the amount that a prize of this kind adds to. A kind that is not listed makes at()
    // throw, which fails the test.
    static int Holding(RewardType kind)
    {
        return std::map<RewardType, int>{{RewardType::drill, Player().GetCrystalNumber()},
                                         {RewardType::heart, std::max(0, Player().GetUnLimitTimeSpan())},
                                         {RewardType::money, Player().GetGoldNumber()},
                                         {RewardType::remap, Player().GetRemapToolCount()},
                                         {RewardType::tips, Player().GetTipsToolCount()}}
            .at(kind);
    }
};

TEST_F(WheelTest, SixSpinsEachStopOnThePrizeThatTheyPay)
{
    OpenWheel();
    const Vec3 playButtonPlace = Get("GameButton").Position();
    for (int spin = 1; spin <= 6; ++spin)
    {
        SCOPED_TRACE(spin);
        const auto sectors = Sectors();
        const TurnTableTemplate& prize = (*std::ranges::find(sectors, spin, &RollItem::PrizeIndex))->Prize();
        const int before = Holding(prize.RewardType);

        Tap("MiddleBg");
        // The spin is counted within a second, while the wheel is still turning, and the payment
        // must be there at the same moment.
        ASSERT_TRUE(WaitUntil([spin] { return Player().GetTurnTableIndex() == spin; }, 1));
        EXPECT_EQ(Holding(prize.RewardType), before + prize.RewardCount);
        EXPECT_EQ(TextOf("LeftCount"), fmt::format("Spins left: {}", 6 - spin));
        EXPECT_THAT(TakeEvents("qx_turn_click"),
                    ElementsAre(fmt::format("item_id={} item_nub={} spin_num={}", prize.key, prize.RewardCount, spin)));

        Wait(6.5);
        EXPECT_EQ(SectorUnderPointer().PrizeIndex, spin);
        EXPECT_TRUE(SectorUnderPointer().Object().FindChild("Finish")->IsActive());
        // The wheel has stopped, but the buttons stay locked until the prize has been shown.
        EXPECT_FALSE(IsTappable("MiddleBg") || IsTappable("UITurnTable/ButtonClose") || IsTappable("GameButton"));
        Wait(kMoment);
    }

    Wait(2);
    EXPECT_FALSE(IsShown("UITurnTable") || IsShown("RollPoint") || Hub().InOpenUI);
    EXPECT_TRUE(IsTappable("GameButtonPoint/GameButton") && IsShown("HeartUnLimitIcon"));
    // The play button may move while the wheel is in use, but has to end up where it was.
    EXPECT_LT(glm::distance(Get("GameButton").Position(), playButtonPlace), 0.01f);
    EXPECT_EQ(TextOf("MoneyNumber"), std::to_string(Player().GetGoldNumber()));
    EXPECT_EQ(TextOf("DrillNumber"), std::to_string(Player().GetCrystalNumber()));
}

TEST_F(WheelTest, SavedSpinsAreMarkedAndARefusedSpinGivesBothButtonsBack)
{
    OpenWheel(2);
    EXPECT_EQ(TextOf("LeftCount"), "Spins left: 4");
    // With two spins used, the sectors with index 1 and 2 are marked and the rest are not.
    for (const RollItem* sector : Sectors())
        EXPECT_EQ(sector->Object().FindChild("Finish")->IsActive(), sector->PrizeIndex <= 2);

    using enum ScriptedSdk::AdOutcome;
    // Three ways to be refused: no ad available, an ad skipped, and an ad watched when all 6 spins
    // are used up.
    for (const auto& [ads, used] : {std::pair{None, 2}, {Skip, 2}, {Reward, 6}})
    {
        Sdk().ads = ads;
        Player().SetTurnTableIndex(used);
        TapAndWait("MiddleBg", 3);
        EXPECT_EQ(Player().GetTurnTableIndex(), used);
        EXPECT_TRUE(IsTappable("MiddleBg") && IsTappable("UITurnTable/ButtonClose"));
    }
    EXPECT_THAT(TakeEvents("qx_turn_click"), IsEmpty());
}

} // namespace
} // namespace larkspur
