// Taps, triples, goals and the ends of a level. Unless a test says otherwise, the board is one layer with three tiles
// of each of twelve kinds.
#include "board/BoardTest.h"

#include "core/GameManager.h"
#include "core/effects/CurveFlight.h"
#include "core/scenes/LoadingScene.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

namespace larkspur
{
namespace
{

using testing::ElementsAre;

TEST_F(BoardTest, TilesWaitForTheBannerAndThenGatherByKind)
{
    Load();
    // This tap comes before play has begun and must be lost: no tile in the bar, and no sound in
    // the count of four below.
    Tap(Board().BoardTiles().front()->Object());
    EXPECT_THAT(BarKinds(), ElementsAre());

    WaitForPlay();
    // The second tile of kind 1 is put beside the first, ahead of the 2 that was tapped earlier.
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

TEST_F(BoardTest, ATileAnswersInTheFrameOfTheTapWhereItIsDrawn)
{
    Play();
    GameObject& tile = Board().BoardTiles().front()->Object();
    const Rect drawn = ScreenRect(tile);
    // A press alone does nothing; the tile goes on release.
    Press(drawn.Center());
    EXPECT_EQ(CountSounds("2005"), 0);

    Release();
    EXPECT_EQ(Board().EliminateList.size(), 1u);
    EXPECT_EQ(&Board().EliminateList.front()->Object(), &tile);
    EXPECT_EQ(CountSounds("2005"), 1);
    EXPECT_NE(ScreenRect(tile).Center(), drawn.Center()) << "the tile waits a frame before it moves";
}

TEST_F(BoardTest, ACoveredTileIsFreedByTheTapOnItsCover)
{
    TrialLevel level{.layout = TrialLevel::Stack(3, 2), .faceDown = "9"};
    // Only the first of these three lies over the lower tile at 1_1. With the nine below they make
    // twelve tiles, a whole number of triples.
    level.layout.LayerInfoList[1].IconDataList = {{0, 1, 1}, {0, 3, 3}, {0, 3, 2}};
    Play(level);
    GameObject& lower = Get("Layer0/1_1/ItemIcon");
    const auto face = [&lower] { return lower.FindDescendant("Face")->Get<Image>().Sprite()->Name(); };

    EXPECT_THAT(face(), testing::EndsWith("tile_question_unactive"));
    EXPECT_FALSE(IsTappable(lower));
    Tap("Layer1/1_1/ItemIcon");
    // Taking the cover away brightens the tile but does not turn it. It turns only after its own
    // tap, and not in the same frame, hence the wait before the last look.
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
    // The seventh tile is the third of kind 1, so the triple leaves and 2, 3, 4 and 5 remain. With
    // 6 and 7 the bar holds six, and the 8 is the seventh with no triple.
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
    // The two lists are matched by position: six tiles of kind 3 and three of kind 5.
    Play({.goalKinds = "3_5", .goalCounts = "6_3"});
    TapKinds({3, 3, 3, 5, 5, 5});
    Wait(0.3);
    EXPECT_EQ(TextOf("TaskIconGroupPoint/Count"), "3");
    EXPECT_TRUE(IsShown("TaskIconGroupPoint/Tick"));
    // One goal is met, but the level goes on until the other is too.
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
        // Cuts the layer to the one triple that wins and the tiles that are to be left over, 21 at
        // most.
        level.layout.LayerInfoList[0].IconDataList.resize(3 + expected.left);
        Play(level);
        const int kind = Board().BoardTiles().front()->Type;
        TapKinds({kind, kind, kind});
        ASSERT_TRUE(WaitUntil([] { return Board().IsGameOver; }));

        const double end = Time::Scaled();
        std::string praise;
        ASSERT_TRUE(WaitUntil([&] {
            // Looked for at every step, because the praise may be gone by the time the panel
            // shows.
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
    // Launched directly, not through the fixture's Load, which would skip the guide by showing the
    // level as the second.
    Launch({.scene = "GameScene"});
    ASSERT_TRUE(WaitUntil([&] { return IsShown("UITilesGuide"); }, 20));
    EXPECT_FALSE(IsShown("Pause"));
    Wait(5.6);
    EXPECT_FALSE(IsShown("UITilesGuide"));
    EXPECT_TRUE(IsTappable("Tips"));
}

// The bar's places, the meteors' fixed end points and the resource bar's two places are laid out for every shape of
// screen: a tile that lands in the bar lies in its well, and each meteor leaves the triple and lands on the charge.
TEST_F(BoardTest, TheFixedPlacesFallWhereTheyBelongOnEveryScreen)
{
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}})
    {
        SCOPED_TRACE(height);
        ScreenSize = {width, height};
        Play({.triples = 4});
        // Buys the eighth place. Without it, the seven tiles in the bar during the second triple
        // would be close to the end, and the last taps could not fill eight wells.
        Tap("AddButton");
        Wait(1);
        ASSERT_FALSE(IsShown("AddButton"));

        // Gives the place of the newest meteor 0.4 seconds after the taps, when it should have
        // reached the charge.
        const auto meteorLanding = [&] {
            Wait(0.4);
            return Vec2(Get("FlightFrame").FindAllInTree<MeteorFly>().back()->Object().Position());
        };
        const Rect charge = Get("Charge").WorldBounds();
        TapKinds({1, 1, 1});
        // A copy of the handle, taken while the triple is still in the bar; the list will have
        // dropped the tile by the time the burst is compared with it.
        const Handle<ItemIconView> middleTile = Board().EliminateList[1];
        ASSERT_TRUE(WaitUntil([&] { return Get("FlightFrame").FindChild("kill"); }));
        const Vec2 burst(Get("FlightFrame").FindChild("kill")->Position());
        EXPECT_LT(glm::distance(burst, Vec2(middleTile->Object().Position())), 1);
        EXPECT_LT(glm::distance(meteorLanding(), Vec2(charge.min.x, charge.Center().y)), 1);

        Wait(0.6);
        TapKinds({3, 4, 5, 6, 2, 2, 2});
        // Four triples fill the charge, so the second meteor lands a quarter of the way along: on
        // a charge from 100 to 300, at 150.
        EXPECT_LT(glm::distance(meteorLanding(), Vec2(glm::mix(charge.min.x, charge.max.x, 0.25f), charge.Center().y)),
                  1);

        // The bar still holds 3, 4, 5 and 6, so these four fill all eight places and end the game
        // with a tile over each well.
        TapKinds({7, 8, 9, 10});
        ASSERT_TRUE(Board().IsGameOver);
        Wait(0.5);
        ASSERT_EQ(Board().EliminateList.size(), 8u);
        for (int place = 0; place < 8; ++place)
            EXPECT_NEAR(Board().EliminateList[place]->Object().Position().x,
                        Get(fmt::format("Well{}", place)).Position().x, 0.1)
                << place;

        const auto resourceBar = [&](void (GameScene::*slide)()) {
            (Board().*slide)();
            Wait(0.5);
            return ScreenRect(Get("PlayerRes"));
        };
        // Y grows downwards from the top of the screen. Slid in, the bar lies within the screen
        // and ends above the lower edge of the pause button; slid out, it is wholly above the top.
        const Rect in = resourceBar(&GameScene::UI_InResPoint);
        EXPECT_GE(in.min.y, 0);
        EXPECT_LT(in.max.y, ScreenRect(Get("Pause")).max.y);
        EXPECT_LE(resourceBar(&GameScene::UI_OutResPoint).max.y, 0);
    }
}

// A meteor's trail is longer on a taller screen, so the effects draw more numbers there; the next deal is the same.
TEST_F(BoardTest, TheSameSeedDealsTheSameNextLevelOnEveryScreen)
{
    std::vector<std::vector<int>> deals;
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}})
    {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        ScreenSize = {width, height};
        Play({.triples = 2});
        Hub().SaveGuide(EnumGuidePoint::Guide_PlayGame); // so that the win leads on, not home
        TapKinds({1, 1, 1, 2, 2, 2});
        for (const char* button : {"UIWin/ButtonClose", "NextLevel"})
        {
            ASSERT_TRUE(WaitUntil([&] { return IsTappable(button); })) << button;
            Tap(button);
        }
        // The old board has the same scene name, so the loading must be seen first, or the next
        // wait could be met by the level just won.
        ASSERT_TRUE(WaitUntil(LoadingScene::Loading));
        ASSERT_TRUE(WaitForScene("GameScene"));
        WaitForPlay();

        std::vector<int>& kinds = deals.emplace_back();
        for (const Handle<ItemIconView>& tile : Board().BoardTiles())
            kinds.push_back(tile->Type);
    }
    // Kinds are compared in the order of the board's list, so the same tiles dealt to other cells
    // would fail too.
    EXPECT_EQ(deals[1], deals[0]);
    EXPECT_EQ(deals[2], deals[0]);
}

TEST_F(BoardTest, TheLastHitOnACharacterSlowsTimeForAWhile)
{
    Load({.goalKinds = "1", .goalCounts = "6", .isSpecial = true});
    Wait(3);
    EXPECT_TRUE(IsShown("UITooltilesTitle"));
    EXPECT_FALSE(Board().IsGameStart);
    WaitForPlay();

    // Three of the six hits asked for: time must keep its normal pace until the goal is reached.
    TapKinds({1, 1, 1});
    Wait(0.25);
    EXPECT_EQ(Time::Scale(), 1);
    // The sixth hit meets the goal. Time slows to 0.3 while the line is shown, and both must end
    // together.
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
