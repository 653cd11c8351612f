/*
 * Exercises the player's room directly through its controller and checks the outcome in the
 * scene's images. Decorations are put in or taken out, with or without a motion, and the list of
 * keys in FinalRoomDecorateList is compared with what a restart or a rebuild brings back. Changes
 * stay in memory until something saves them, so the order of decorating, saving and reloading
 * matters in these tests. The waits are chosen to fall before, during or after a motion.
 */
#include "home_content/RoomEffects.h"
#include "home_content/StylingTest.h"

namespace larkspur
{
namespace
{

using testing::Contains;
using testing::Not;

using RoomTest = StylingTest;

TEST_F(RoomTest, RecordsOneDecorationOfAKindAndSavesOnlyWhenAsked)
{
    Arrive();
    // A copy of the keys as they were on arrival; the expected changes are later made to it by
    // hand.
    Keys expected = Room().FinalRoomDecorateList;
    // With the second argument false the decoration is shown but not recorded.
    Room().DecorateRoom(Decoration("r1_window_1"), false, false);
    EXPECT_EQ(SpriteOf("Window_sunlight"), "sunlight_from_left");
    Room().DecorateRoom(Decoration("r1_bed_2"), true, false);
    // Builds the room from the saved state again, which drops the recorded but unsaved bed and the
    // sunlight of the window.
    Room().SetCurrentRoom();
    EXPECT_EQ(Room().FinalRoomDecorateList, expected);
    EXPECT_FALSE(IsShown("Window_sunlight"));

    Room().DecorateRoom(Decoration("r1_bed_1"), true, false);
    Room().DecorateRoom(Decoration("r2_sofa_1"), true, false);
    Room().RemoveDecorate(EnumDecorateType::Trash02);
    // The only call here that asks for a save, and it carries the earlier changes of bed, sofa and
    // litter along.
    Room().RemoveDecorate(Decoration("r1_junk"), true);
    ComeBack();
    // A new bed takes the old one's place in the list, while the sofa, which replaces nothing,
    // goes to the end. The order counts in the comparison.
    std::ranges::replace(expected, std::string("r1_bed_0"), std::string("r1_bed_1"));
    std::erase(expected, "r1_litter");
    std::erase(expected, "r1_junk");
    expected.push_back("r2_sofa_1");
    EXPECT_EQ(Room().FinalRoomDecorateList, expected);
    EXPECT_EQ(SpriteOf("Bed_main"), "bedroom_bed_patchwork");
    EXPECT_FALSE(IsShown("Trash01_main"));
}

TEST_F(RoomTest, TheOldWallpaperIsWipedAwayOverTheNewOne)
{
    Arrive();
    EXPECT_EQ(Room().Object().FindInTree<ImageEffect>(), nullptr);
    const GameObject& paper = Get("Paper_main");
    const Rect before = paper.WorldBounds();
    Room().DecorateRoom(Decoration("r1_paper_1"), true, false);
    Wait(0.2);

    // The old paper lives on as a copy directly after the real one, so it is drawn over it. The
    // handle turns empty once the copy is destroyed, which the check below relies on.
    const Handle<GameObject> copy = Room().Object().Child(paper.SiblingIndex() + 1);
    EXPECT_EQ(copy->Get<Image>().Sprite()->Name(), "bedroom_wall_peeling");
    EXPECT_EQ(copy->WorldBounds().Size(), before.Size());
    EXPECT_THAT(copy->Get<Image>().FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Wait(0.4);
    EXPECT_FALSE(copy);
    EXPECT_EQ(SpriteOf("Paper_main"), "bedroom_wall_sprigs");
}

TEST_F(RoomTest, ADecorationDropsIntoPlaceAndIsNotCarriedOffByAnEarlierMotion)
{
    Arrive();
    const GameObject& bed = Get("Bed_main");
    Room().DecorateRoom(Decoration("r1_bed_1"), true, true);
    EXPECT_FALSE(bed.IsActive());
    // Halfway through the drop the bed is visible but still above its resting height of -137.
    Wait(0.25);
    EXPECT_TRUE(bed.IsActive());
    EXPECT_GT(bed.LocalPosition().y, -137);
    Wait(0.3);
    EXPECT_EQ(bed.LocalPosition().y, -137);

    // Three motions are started on the same bed and cut off after 0.1 seconds. The long wait
    // outlasts them, so a leftover one would show up as a wrong place, a hidden bed or a faded
    // image.
    Room().DecorateRoom(Decoration("r1_bed_3"), true, true);
    Room().RemoveShowDecorate(Decoration("r1_bed_3"));
    Room().CleanRoom(EnumDecorateType::Bed);
    Wait(0.1);
    Room().DecorateRoom(Decoration("r1_bed_2"), true, false);
    Wait(1.5);
    EXPECT_TRUE(bed.IsActive());
    EXPECT_EQ(bed.LocalPosition().y, -127);
    EXPECT_EQ(bed.Get<Image>().Color().a, 1);
}

TEST_F(RoomTest, TheMakeoverClearsTheOldRoomAndBringsTheSavedOneBack)
{
    Arrive();
    Room().DecorateRoom(Decoration("r1_bed_1"), true, false);
    Room().RemoveShowDecorate(Decoration("r1_webs"));
    Room().SaveDecorate();
    Wait(0.6);
    EXPECT_FALSE(IsShown("Trash03_main"));
    const Keys saved = Room().FinalRoomDecorateList;
    EXPECT_THAT(saved, Not(Contains("r1_webs")));

    Room().SetOriginRoom();
    EXPECT_EQ(SpriteOf("Bed_main"), "bedroom_bed_bare");
    // The webs were faded out by their removal, so the old room has to give them their full
    // opacity back.
    EXPECT_EQ(Get("Trash03_main").Get<Image>().Color().a, 1);
    const RunningSequence show = Home().StartSequence(Room().SetCurrentRoomWithAnim());
    ASSERT_TRUE(WaitUntil([&] { return !show.IsRunning(); }, 15));
    EXPECT_EQ(SpriteOf("Bed_main"), "bedroom_bed_patchwork");
    EXPECT_EQ(Get("Trash03_main").Get<Image>().Color().a, 0);
    // The show only plays on screen; the saved choice must come out of it unchanged.
    EXPECT_EQ(Room().FinalRoomDecorateList, saved);
}

TEST_F(RoomTest, TheBrokenLampStandsInOnlyForTheLampThatBroke)
{
    // The saved point stands for a lamp that is broken but not yet dealt with, so the broken one
    // replaces the real one even after a rebuild.
    Arrive({{"Light", "Effect/BrokenLight,0"}});
    EXPECT_TRUE(IsShown("BrokenLight"));
    EXPECT_FALSE(IsShown("smog"));
    EXPECT_FALSE(IsShown("Light_main"));
    Room().SetCurrentRoom();
    EXPECT_TRUE(IsShown("BrokenLight"));
    EXPECT_FALSE(IsShown("Light_main"));

    PlayerData::Instance().SaveRoomSpecialPoint("Light");
    ComeBack();
    // Once the point is recorded the broken lamp goes, but its place stays empty until a new lamp
    // is picked and saved.
    EXPECT_FALSE(IsShown("BrokenLight"));
    EXPECT_FALSE(IsShown("Light_main"));

    Room().DecorateRoom(Decoration("r1_light_1"), true, false);
    Room().SaveDecorate();
    ComeBack();
    EXPECT_EQ(SpriteOf("Light_main"), "bedroom_light_petal");

    // The same saved point must not hide the lamp of another room.
    PlayerData::Instance().SetStory("Player0301", 1);
    PlayerData::Instance().SetCurrentRoomKey("Room03001");
    ComeBack();
    EXPECT_TRUE(IsShown("Light_main"));
}

TEST_F(RoomTest, TheViewerRebuildsAnyRoomWhileEffectsPlay)
{
    Arrive({{"Light", "Effect/BrokenLight,0"}});
    // Starts a motion and does not wait for it, so that the room is rebuilt in the middle of it.
    Room().DecorateRoom(Decoration("r1_floor_1"), true, true);
    Room().ViewedKey = "Room02001";
    Room().InitRoom(true);
    EXPECT_TRUE(IsShown("Sofa_main"));
    EXPECT_TRUE(IsShown("Light_main"));
    EXPECT_FALSE(IsShown("Bed_main"));
    EXPECT_FALSE(IsShown("BrokenLight"));
    // Viewing another room leaves the player's own room key alone.
    EXPECT_EQ(Room().RoomKey, "Room01001");
}

} // namespace
} // namespace larkspur
