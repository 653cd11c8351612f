/*
 * Brings the game to a chosen board, plays on it with posted input and checks its state. Each way
 * in goes through LaunchIntoBoard, which starts the game afresh with an empty save folder; Play
 * then also waits until tiles may be tapped. Of the two checks, ExpectListsSound may be made while
 * tiles are still flying, but ExpectAtRest only once all movement has ended.
 */
#include "board/BoardTest.h"

#include "data/PlayerData.h"
#include "data/tables/SoundTemplate.h"
#include "engine/graphics/Canvas.h"

#include <glm/geometric.hpp>

#include <set>

namespace larkspur
{
namespace
{

void ExpectResting(const ItemIconView& tile, const GameObject& parent, Vec2 position)
{
    const GameObject& object = tile.Object();
    EXPECT_EQ(object.Parent(), &parent) << object.Path();
    EXPECT_LT(glm::distance(Vec2(object.LocalPosition()), position), 0.01f) << object.Path();
    EXPECT_EQ(Vec2(object.LocalScale()), Vec2(1)) << object.Path();
    EXPECT_FALSE(tile.IsMoving) << object.Path();
}

// Judged by where the cells are drawn; the test layouts have no stacking shift.
bool IsCovered(const ItemIconView& tile, const GameScene::TileList& board)
{
    return std::ranges::any_of(board, [&](const Handle<ItemIconView>& other) {
        // Cells are 108 apart. A tile half a cell off both ways is 0.707 cells away and still
        // covers; the next full cell, at 1, does not. The cells are measured, not the tiles, which
        // may be in flight.
        const float cells =
            glm::distance(other->OriginParent->LocalPosition(), tile.OriginParent->LocalPosition()) / 108;
        return other->Layer > tile.Layer && cells < 0.71f;
    });
}

} // namespace

void BoardTest::LaunchIntoBoard(std::uint64_t seed, const std::function<void()>& chooseLevel)
{
    LaunchOptions options;
    options.scene = "GameScene";
    options.config.seed = seed;
    options.config.screenWidth = ScreenSize.x;
    options.config.screenHeight = ScreenSize.y;
    // A test may launch several times. The old game has to stop before emplace deletes the save
    // folder it was using.
    Stop();
    options.config.dataDir = mSaveFolder.emplace().Path();
    Launch(options);
    // Listening starts before the first step, so that the first frame's sounds are heard too.
    if (Listens)
        StartListening();
    Step();
    PlayerData::Instance().SetShowLevel();
    chooseLevel();
    // A failed ASSERT leaves only this function, and the calling test runs on.
    ASSERT_TRUE(WaitForScene("GameScene"));
}

void BoardTest::Load(const TrialLevel& level, std::uint64_t seed)
{
    LaunchIntoBoard(seed, [&level] { level.Install(); });
}

void BoardTest::LoadLevel(int id)
{
    LaunchIntoBoard(1, [id] { PlayerData::Instance().SetLevel(id); });
}

void BoardTest::Play(const TrialLevel& level, std::uint64_t seed)
{
    Load(level, seed);
    WaitForPlay();
}

void BoardTest::WaitForPlay()
{
    ASSERT_TRUE(WaitUntil([] { return Board().IsGameStart; }));
    TakeSounds();
}

void BoardTest::Click(const GameObject& object)
{
    const Vec2 point = ScreenBounds(object).Center();
    // Both events are posted before the one step, so a single frame handles them. Nothing checks
    // that the object can be tapped: the click may well hit something else or have no effect.
    Input::Post(PointerButtonChanged{point, true});
    Input::Post(PointerButtonChanged{point, false});
    Step();
}

void BoardTest::TapKinds(std::initializer_list<int> kinds)
{
    for (const int kind : kinds)
    {
        // Fetched again for every kind, because the tap before took a tile off the board and may
        // have uncovered others.
        const GameScene::TileList tiles = Board().BoardTiles();
        const auto tile = std::ranges::find_if(tiles, [&](const Handle<ItemIconView>& candidate) {
            return candidate->Type == kind && IsTappable(candidate->Object());
        });
        ASSERT_NE(tile, tiles.end()) << "No free tile of kind " << kind;
        Tap((*tile)->Object());
    }
}

std::vector<int> BoardTest::BarKinds()
{
    std::vector<int> kinds;
    for (const Handle<ItemIconView>& tile : Board().EliminateList)
        kinds.push_back(tile->Type);
    return kinds;
}

int BoardTest::CountSounds(std::string_view key) const
{
    // Sounds are logged by clip, so keys that share a clip are counted together. An unknown key
    // gives 0, which a test that expects silence would not notice.
    const SoundTemplate* sound = SoundTemplate::Tem(key);
    return sound ? static_cast<int>(std::ranges::count(Log().sounds, sound->ClipPath)) : 0;
}

void BoardTest::ExpectListsSound()
{
    // Both lists are noted in the same set, so a tile that is on the board and in the bar at once
    // fails as well.
    std::set<int> ids;
    std::map<int, int> tilesOfKind;
    const auto note = [&](const Handle<ItemIconView>& tile) {
        ASSERT_TRUE(tile) << "A destroyed tile is still listed";
        EXPECT_TRUE(ids.insert(tile->Data.Id).second) << "Tile " << tile->Data.Id << " is listed twice";
        ++tilesOfKind[tile->Type];
    };
    std::ranges::for_each(Board().BoardTiles(), note);
    std::ranges::for_each(Board().EliminateList, note);
    // Tiles leave by threes, so board and bar together must hold a multiple of three: two in the
    // bar need one, four or seven on the board.
    for (const auto& [kind, count] : tilesOfKind)
        EXPECT_EQ(count % 3, 0) << "A tile of kind " << kind << " is lost";
    // The two lists may differ in order, but not in content.
    EXPECT_TRUE(std::ranges::is_permutation(Board().BateList, Board().EliminateList));
}

void BoardTest::ExpectAtRest()
{
    const GameScene& board = Board();
    const GameScene::TileList tiles = board.BoardTiles();
    std::set<const GameObject*> cells;
    for (const Handle<ItemIconView>& tile : tiles)
    {
        ExpectResting(*tile, *tile->OriginParent, Vec2(0));
        EXPECT_TRUE(cells.insert(tile->OriginParent.Get()).second);
        EXPECT_EQ(tile->Object().Get<Button>().IsEnabled(), !IsCovered(*tile, tiles)) << tile->Object().Path();
    }
    for (int position = 0; const Handle<ItemIconView>& tile : board.EliminateList)
    {
        // Places in the bar are 108 apart from 0, so the third tile rests at 216.
        ExpectResting(*tile, board.ccTiles(), {108 * position++, 0});
        EXPECT_FALSE(tile->Object().Get<Button>().IsEnabled());
        EXPECT_FALSE(tile->ShowMask);
    }
    // Finds tiles that are still in the scene although neither list knows them.
    EXPECT_EQ(board.Object().FindAllInTree<ItemIconView>().size(), tiles.size() + board.EliminateList.size());
    EXPECT_TRUE(board.CanUndoAction && board.CanTipsAction && board.CanResetMap && board.MoveOver);
    EXPECT_EQ(board.AddTileNumberTemp, 0);
}

} // namespace larkspur
