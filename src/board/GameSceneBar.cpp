// The slot bar. The lists change at once and the tiles follow: every move aims at the place that the tile has in the
// list by then, so moves may overlap in any way.
#include "board/GameScene.h"

#include "board/AutoDisappear.h"
#include "board/rules/Dealing.h"
#include "board/rules/SlotBar.h"
#include "core/GameManager.h"

#include <algorithm>

namespace larkspur
{
namespace
{

using rules::kTriple;

constexpr std::string_view kTripleSound = "2006";

} // namespace

// Places run to the right from the bar's origin: position 0 lies at x = 0, and position 3 at three
// times TILE_SHARP.
Vec3 GameScene::BarPlace(int position)
{
    return {GameManager::TILE_SHARP * position, 0, 0};
}

// Keeps the bar's order, so that an index which the rules find in this list is also an index into
// EliminateList.
std::vector<int> GameScene::BarKinds() const
{
    std::vector<int> kinds;
    for (const Handle<ItemIconView>& tile : EliminateList)
        kinds.push_back(tile->Type);
    return kinds;
}

int GameScene::GetSameTypeIndex() const
{
    return rules::TriplePosition(BarKinds());
}

void GameScene::AddToEliminateList(ItemIconView& iiv)
{
    // Taken again on its way back from an undo: it will never land in its cell.
    if (mReturningTile == Handle(iiv))
        EndReturn();

    iiv.Object().SetParent(&ccTiles());
    iiv.Object().SetLocalScale(1);
    iiv.EnterBar(moveDuration);

    // Worked out before the insertion, from the kinds already in the bar.
    const int position = rules::InsertPosition(BarKinds(), iiv.Type);
    EliminateList.insert(EliminateList.begin() + position, iiv);
    // Appended whatever the position in the bar, so the last entry is the latest arrival.
    BateList.push_back(iiv);
    for (const Handle<ItemIconView>& tile : EliminateList)
        tile->Object().SetAsLastSibling();
    // Tiles to the left of the new one keep their places, so the slide starts at its position.
    SlideBarTiles(position);

    // The new tile counts while it is still in flight. During a tip AddTileNumberTemp adds 100
    // places, which keeps the tip's own tiles from jamming the bar.
    if (rules::IsJammed(BarKinds(), GameManager::TILE_ELIMATE_LENGTH + AddTileNumber + AddTileNumberTemp))
        GameOverFuc(false);
}

void GameScene::SlideBarTiles(int firstPosition)
{
    for (int position = firstPosition; position < std::ssize(EliminateList); ++position)
        EliminateList[position]->MoveTo(BarPlace(position), moveDuration);
}

// Takes out one triple at most per call. While any of its tiles still moves it does nothing, and
// the next frame's call tries again.
void GameScene::RemoveFromEliminateList()
{
    const int first = GetSameTypeIndex();
    if (first == rules::kNoTriple)
        return;
    // A copy, because the erasures below shift the elements of EliminateList.
    const TileList triple(EliminateList.begin() + first, EliminateList.begin() + first + kTriple);
    if (std::ranges::any_of(triple, [](const Handle<ItemIconView>& tile) { return tile->IsMoving; }))
        return;

    // After the three erasures, index `first` holds the tile that stood to the right of the
    // triple: with `first` at 2, the tile from place 5 slides to place 2.
    for (const Handle<ItemIconView>& tile : triple)
    {
        RemoveFromEliminateList(*tile);
        tile->Object().AddComponent<AutoDisappear>();
    }
    // The gap closes once the three have shrunk; a flight into the bar has ended by then.
    for (int position = first; position < std::ssize(EliminateList); ++position)
        tween::MoveLocal(EliminateList[position]->Object(), BarPlace(position), moveDuration).SetDelay(moveDuration);

    // Credited before CheckIsGameOver, so that the check comes after this triple has been counted.
    CreditTriple(triple.front()->Type, first);
    UpdateUI();
    GameManager::PlaySoundEffect(kTripleSound);
    AddTileNumberTemp = 0;
    CheckIsGameOver();
}

// Both lists must lose the tile together. One that is in neither is no error, which
// EliminatePointType relies on for tiles from the board.
void GameScene::RemoveFromEliminateList(ItemIconView& iiv)
{
    std::erase(EliminateList, Handle(iiv));
    std::erase(BateList, Handle(iiv));
}

GameScene::TileList GameScene::GetSameTypeItem(int type) const
{
    TileList tiles = BoardTiles();
    std::erase_if(tiles, [type](const Handle<ItemIconView>& tile) { return tile->Type != type; });
    return rules::Shuffle(tiles);
}

bool GameScene::EliminatePointTypeTo(int type)
{
    // With one such tile in the bar, two are missing and the first two of the shuffled board tiles
    // are tapped. Three in the bar, or just one left on the board, gives false.
    const std::ptrdiff_t missing = kTriple - std::ranges::count(BarKinds(), type);
    const TileList tiles = GetSameTypeItem(type);
    if (missing <= 0 || std::ssize(tiles) < missing)
        return false;

    // Raised before the taps, so that the jam check allows for the tip when its tiles reach the
    // bar.
    AddTileNumberTemp = kPlacesDuringTip;
    for (const Handle<ItemIconView>& tile : std::span(tiles).first(missing))
    {
        tile->ForceShowIcon();
        tile->ItemMove();
    }
    return true;
}

void GameScene::EliminatePointType(int type, bool inEliminateList)
{
    TileList tiles = inEliminateList ? EliminateList : TileList{};
    std::erase_if(tiles, [type](const Handle<ItemIconView>& tile) { return tile->Type != type; });
    // Tiles from the bar stand first in the list, so the cut to three prefers them: with two in
    // the bar and four on the board, both of the former go and one of the latter.
    std::ranges::copy(GetSameTypeItem(type), std::back_inserter(tiles));
    // The minimum keeps resize from padding the list with empty handles when fewer than three
    // tiles exist.
    tiles.resize(std::min<std::size_t>(tiles.size(), kTriple));

    for (const Handle<ItemIconView>& tile : tiles)
    {
        if (mReturningTile == tile)
            EndReturn();
        RemoveFromEliminateList(*tile);
        RemoveFromAllIconInfoDic(*tile);
        // The tile lives on for two moves, 0.3 seconds, before AutoDisappear destroys it, and must
        // not take a tap in that time.
        tile->SetTappable(false);
        tile->Object().AddComponent<AutoDisappear>();
    }
    // Several separate gaps may have opened, so the whole bar is laid out again from its first
    // place.
    SlideBarTiles(0);
    // Tiles beneath the removed ones may now be uncovered.
    UpdateMaskStatus();
    CheckIsGameOver();
}

} // namespace larkspur
