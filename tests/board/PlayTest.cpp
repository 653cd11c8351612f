// Taps, triples, goals and the ends of a level. Unless a test says otherwise, the board is one layer with three tiles
// of each of twelve kinds.
#include "board/BoardTest.h"

#include "core/effects/CurveFlight.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;

TEST_F(BoardTest, TilesWaitForTheBannerAndThenGatherByKind)
{
    Load();
    Tap(Board().BoardTiles().front()->Object());
    EXPECT_THAT(BarKinds(), ElementsAre());

    WaitForPlay();
    TapKinds({1, 2, 1});
    EXPECT_THAT(BarKinds(), ElementsAre(1, 1, 2));
    TapKinds({1});
    Wait(0.6);
    EXPECT_THAT(BarKinds(), ElementsAre(2));
    EXPECT_EQ(TextOf("TaskTarget"), "1/999");
    EXPECT_EQ(CountSounds("2005"), 4);
    EXPECT_EQ(CountSounds("2006"), 1);
    ExpectAtRest();
}

TEST_F(BoardTest, ACoveredTileIsFreedByTheTapOnItsCover)
{
    TrialLevel level{.layout = TrialLevel::Stack(3, 2), .faceDown = "9"};
    level.layout.LayerInfoList[1].IconDataList = {{0, 1, 1}, {0, 3, 3}, {0, 3, 2}};
    Play(level);
    GameObject& lower = Get("Layer0/1_1/ItemIcon");
    const auto face = [&lower] { return lower.FindDescendant("Face")->Get<Image>().Sprite()->Name(); };

    EXPECT_THAT(face(), testing::EndsWith("tile_question_unactive"));
    EXPECT_FALSE(IsTappable(lower));
    Tap("Layer1/1_1/ItemIcon");
    EXPECT_THAT(face(), testing::EndsWith("tile_question"));
    Tap(lower);
    EXPECT_THAT(face(), testing::EndsWith("tile_question"));
    Wait(0.2);
    EXPECT_THAT(face(), testing::HasSubstr("tile_season01_"));
    EXPECT_EQ(CountSounds("1008"), 1);
}

TEST_F(BoardTest, TheSeventhTileLosesUnlessItMakesATriple)
{
    Play();
    TapKinds({1, 1, 2, 3, 4, 5, 1});
    Wait(0.5);
    TapKinds({6, 7});
    EXPECT_FALSE(Board().IsGameOver);

    TapKinds({8});
    EXPECT_TRUE(Board().IsGameOver);
    EXPECT_FALSE(IsTappable("Undo"));
    EXPECT_EQ(PlayerData::Instance().GetLevelFailTimes(), 1);
    Wait(1.1);
    EXPECT_TRUE(IsShown("UIRevive"));
}

TEST_F(BoardTest, GoalIconsCountDownToTheWin)
{
    Play({.goalKinds = "3_5", .goalCounts = "6_3"});
    TapKinds({3, 3, 3, 5, 5, 5});
    Wait(0.3);
    EXPECT_EQ(TextOf("TaskIconGroupPoint/Count"), "3");
    EXPECT_TRUE(IsShown("TaskIconGroupPoint/Tick"));
    EXPECT_FALSE(Board().IsGameOver);

    TapKinds({3, 3, 3});
    EXPECT_TRUE(WaitUntil([&] { return IsShown("UIWin"); }));
}

TEST_F(BoardTest, MoreTilesLeftEarnGreaterPraise)
{
    struct Case
    {
        int left;
        const char* praise;
        double secondsToPanel;
    };
    for (const Case& expected :
         {Case{0, "", 1}, {2, "", 2}, {3, "boom_nice", 3.6}, {9, "boom_perfect", 3.6}, {18, "boom_unbelievable", 3.6}})
    {
        SCOPED_TRACE(expected.left);
        TrialLevel level{.kinds = 1, .triples = 1};
        level.layout.LayerInfoList[0].IconDataList.resize(3 + expected.left);
        Play(level);
        const int kind = Board().BoardTiles().front()->Type;
        TapKinds({kind, kind, kind});
        ASSERT_TRUE(WaitUntil([] { return Board().IsGameOver; }));

        const double end = Time::Scaled();
        std::string praise;
        ASSERT_TRUE(WaitUntil([&] {
            for (const GameObject* popUp : Board().ccUIPop().Children())
                if (popUp->Name().starts_with("boom_"))
                    praise = popUp->Name();
            return IsShown("UIWin");
        }));
        EXPECT_EQ(praise, expected.praise);
        EXPECT_NEAR(Time::Scaled() - end, expected.secondsToPanel, 0.1);
        EXPECT_FALSE(IsShown("ItemIcon"));
    }
}

TEST_F(BoardTest, TheFirstLevelExplainsItselfAndHasNoPause)
{
    Launch({.scene = "GameScene"});
    ASSERT_TRUE(WaitUntil([&] { return IsShown("UITilesGuide"); }, 20));
    EXPECT_FALSE(IsShown("Pause"));
    Wait(5.6);
    EXPECT_FALSE(IsShown("UITilesGuide"));
    EXPECT_TRUE(IsTappable("Tips"));
}

TEST_F(BoardTest, BarTilesLieInTheirWellsAndMeteorsHitTheChargeOnEveryScreen)
{
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}})
    {
        SCOPED_TRACE(height);
        ScreenSize = {width, height};
        Play({.triples = 2});
        TapKinds({1, 1, 1});
        Wait(1);
        TapKinds({3, 4, 5, 6, 2, 2, 2});
        Wait(0.12);
        EXPECT_NEAR(Board().EliminateList[3]->Object().Position().x, Get("Well3").Position().x, 0.1);

        Wait(0.4);
        const Vec3 landing = Get("FlightFrame").FindAllInTree<MeteorFly>().back()->Object().Position();
        const Vec2 halfFull = Get("Charge").WorldBounds().Center();
        EXPECT_NEAR(landing.x, halfFull.x, 1);
        EXPECT_NEAR(landing.y, halfFull.y, 1);
    }
}

TEST_F(BoardTest, TheLastHitOnACharacterSlowsTimeForAWhile)
{
    Load({.goalKinds = "1", .goalCounts = "6", .isSpecial = true});
    Wait(3);
    EXPECT_TRUE(IsShown("UITooltilesTitle"));
    EXPECT_FALSE(Board().IsGameStart);
    WaitForPlay();

    TapKinds({1, 1, 1});
    Wait(0.25);
    EXPECT_EQ(Time::Scale(), 1);
    TapKinds({1, 1, 1});
    Wait(0.25);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    EXPECT_TRUE(IsShown("line"));
    Wait(2.1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("line"));
}

} // namespace
} // namespace larkspur
