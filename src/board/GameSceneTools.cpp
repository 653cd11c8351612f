// Remap, undo, tips and the extra slot, and the offers that follow when a stock is empty.
#include "board/GameScene.h"

#include "board/BoardTool.h"
#include "board/rules/Exchange.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/RewardedAd.h"
#include "core/effects/AutoDestory.h"
#include "data/tables/DifferenceTemplate.h"
#include "level_panels/UIBuyTool.h"
#include "level_panels/UIGetTool.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr float kRemapSeconds = 0.35f;
constexpr float kLockSeconds = 1;
constexpr float kOfferDelay = 1;
constexpr float kGainBurstLife = 2;
constexpr float kSlotBurstLife = 1;
constexpr std::string_view kGainBurst = "Effect/small";
constexpr std::string_view kGainSound = "1008";

// A place of the board, apart from the tile that lies there.
struct SortItemData
{
    int Layer = 0;
    int X = 0;
    int Y = 0;
    Handle<GameObject> Parent; // the cell
};

// Entry i of the result is the place that tile i moves to. If the partners are 2, 0, 1, the first
// tile takes the third place.
std::vector<SortItemData> ChangeList(const std::vector<SortItemData>& places)
{
    std::vector<SortItemData> exchanged;
    for (const int partner : rules::ExchangePartners(static_cast<int>(places.size())))
        exchanged.push_back(places[partner]);
    return exchanged;
}

// The position is set before the panel appears, so that it is known by the time the panel shows.
template <class OfferPanel>
void ShowOffer(const BoardTool& tool)
{
    OfferPanel& panel = OfferPanel::Create();
    panel.AdPosition = tool.offerPosition;
    panel.UIAppear();
}

// The purchase panel needs both a pack on offer and purchases allowed; in any other case the
// player gets the other panel.
void Offer(const BoardTool& tool)
{
    if (tool.HasPackOnOffer() && Hub().difference->CanIap)
        ShowOffer<UIBuyTool>(tool);
    else
        ShowOffer<UIGetTool>(tool);
}

// Makes the tool's offer when there is none.
bool RequireStock(const BoardTool& tool)
{
    if (tool.Stock() > 0)
        return true;
    Offer(tool);
    return false;
}

// Call this once the tool has done its work, so that an attempt without effect costs nothing.
void Spend(const BoardTool& tool)
{
    tool.Use();
    Hub().TrackWithGroup("qx_lev_tooluse", {{"tooltype", tool.word}});
}

} // namespace

// The flags read as permissions: false means shut. Callers test the flag first, so an earlier
// delay does not reopen a lock that was shut again later.
void GameScene::ShutFor(bool GameScene::*lock, float seconds)
{
    this->*lock = false;
    Hub().DelayDoAction(seconds, {this, [this, lock] { this->*lock = true; }});
}

// Called after the stock has been spent. The tool is held by reference through the delay and so
// must outlive it, as the constants passed here do. The level may end within that second, hence
// the second look at IsGameOver.
void GameScene::OfferSoonIfUsedUp(const BoardTool& tool)
{
    const auto offer = [this, &tool] {
        if (!IsGameOver)
            Offer(tool);
    };
    if (tool.Stock() <= 0)
        Hub().DelayDoAction(kOfferDelay, {this, offer});
}

void GameScene::OnClickButtonRemapVedezeVeva()
{
    // RequireStock comes after the tests for a finished game and a returning tile, because it may
    // open an offer. MoveOver comes last, so an empty stock leads to the offer even while tiles
    // are moving.
    if (IsGameOver || !CanResetMap || !RequireStock(kRemapTool) || !MoveOver)
        return;
    // The lock lasts exactly as long as the tiles take to glide to their new cells.
    ShutFor(&GameScene::MoveOver, kRemapSeconds);
    ExchangePlaces();
    UpdateMaskStatus();
    Spend(kRemapTool);
    UpdateUI();
    OfferSoonIfUsedUp(kRemapTool);
}

// Tiles change places and keep their kinds; those in the bar take no part. The places are copied
// and the layers emptied before any tile is filed again, since a tile may move to another layer.
void GameScene::ExchangePlaces()
{
    const TileList tiles = BoardTiles();
    std::vector<SortItemData> places;
    for (const Handle<ItemIconView>& tile : tiles)
        places.push_back({tile->Layer, tile->Data.X, tile->Data.Y, tile->OriginParent});
    places = ChangeList(places);

    for (auto& [number, layer] : AllIconInfoDic)
        layer.clear();
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        ItemIconView& tile = *tiles[i];
        const SortItemData& place = places[i];
        tile.SetPlace(place.X, place.Y, place.Layer, *place.Parent);
        tile.Object().SetParent(place.Parent.Get());
        tile.Object().SetLocalScale(1);
        // Zero is the origin of the new cell, which has just become the parent.
        tile.MoveTo(Vec3(0), kRemapSeconds);
        AddToDic(tile.Layer, tile);
    }
}

void GameScene::OnClickUndo()
{
    if (IsGameOver || !CanUndoAction || !RequireStock(kUndoTool))
        return;
    ShutFor(&GameScene::CanUndoAction, kLockSeconds);
    RemoveFormBateList();
    UpdateUI();
}

// Takes back the latest entry of BateList. With nothing to take back, no stock is spent, though
// OnClickUndo has shut its lock by then.
void GameScene::RemoveFormBateList()
{
    if (BateList.empty())
    {
        LogInfo("已经消除过撤销列表清空");
        return;
    }

    ItemIconView& tile = *BateList.back();
    // The position is read before the tile leaves the list, because SlideBarTiles needs to know
    // where the gap is.
    const auto position = std::ranges::find(EliminateList, Handle(tile)) - EliminateList.begin();
    RemoveFromEliminateList(tile);
    SlideBarTiles(static_cast<int>(position));
    // This may have broken up a tip's triple, whose removal would have brought the limit back.
    AddTileNumberTemp = 0;

    // The tile kept its layer and cell while in the bar, so it can be filed again directly. It
    // counts as a board tile from here on, but covers others only after it has landed.
    AddToDic(tile.Layer, tile);
    ReturnToCell(tile);
    Spend(kUndoTool);
    OfferSoonIfUsedUp(kUndoTool);
}

// It flies in the bar's frame, so that it passes over the other tiles.
void GameScene::ReturnToCell(ItemIconView& tile)
{
    mReturningTile = tile;
    // A remap now would give the tile another cell in mid-flight.
    CanResetMap = false;
    tile.LeaveBar();

    const GameObject& cell = *tile.OriginParent;
    // On arrival the scaling tween is stopped as well, and the cell becomes the parent again. The
    // covering is worked out last, with the tile in place.
    const auto settle = [this, &tile] {
        tween::KillTarget(tile.Object());
        KavoUtils::AddChild(tile.Object(), tile.OriginParent);
        EndReturn();
        UpdateMaskStatus();
    };
    tile.MoveTo(ccTiles().WorldToLocal(cell.Position()), moveDuration).OnComplete({&tile, settle});
    // The size is the cell's as seen from the bar's frame: with world scales of 0.8 for the cell
    // and 2 for the bar, the tile shrinks to 0.4.
    tween::Scale(tile.Object(), cell.WorldScale().x / ccTiles().WorldScale().x, moveDuration);
}

void GameScene::EndReturn()
{
    mReturningTile = {};
    CanResetMap = true;
}

void GameScene::OnClickTips()
{
    if (IsGameOver || !CanTipsAction || !RequireStock(kTipsTool))
        return;
    PlayTip(true, true);
    UpdateUI();
}

// Costs no stock, but may still bring up the offer if the stock is empty.
void GameScene::ForceTips()
{
    PlayTip(false, true);
}

void GameScene::BoomUseTips()
{
    PlayTip(false, false);
}

// The lock shuts before the search, so a tip that finds nothing also blocks the next for a second.
// Stock is spent and the offer considered only after a triple was found.
void GameScene::PlayTip(bool usetool, bool showBuyUi)
{
    if (IsGameOver || !CanTipsAction)
        return;
    ShutFor(&GameScene::CanTipsAction, kLockSeconds);
    if (!IsGameStart || !RandomSelectIconToEliminate())
        return;
    if (usetool)
        Spend(kTipsTool);
    if (showBuyUi)
        OfferSoonIfUsedUp(kTipsTool);
}

// The first tile in the bar sets the kind, so a tip builds on what the player has begun. With an
// empty bar a random board tile decides; with no tiles at all the result is false.
bool GameScene::RandomSelectIconToEliminate()
{
    if (!EliminateList.empty())
        return EliminatePointTypeTo(EliminateList.front()->Type);
    const TileList tiles = BoardTiles();
    return !tiles.empty() && EliminatePointTypeTo(tiles[Random::Range(0, static_cast<int>(tiles.size()))]->Type);
}

void GameScene::OnClickAd()
{
    if (IsGameOver)
        return;
    WatchRewardedAd({.place = EnumAdPosition::UnLockTile,
                     .buttons = {ccAddButton().Get<Button>()},
                     .rewarded = {this, &GameScene::OpenExtraSlot}});
}

void GameScene::OpenExtraSlot()
{
    GameObject& button = ccAddButton();
    button.SetActive(false);
    SpawnEffect(kGainBurst, button.Parent(), button.LocalPosition(), kSlotBurstLife);
    GameManager::PlaySoundEffect(kGainSound);
    // Set, not added to: a second reward would not open another slot.
    AddTileNumber = 1;
}

void GameScene::UpdateToolsCount()
{
    ccExchangeNumber_Text().SetText(std::to_string(kRemapTool.Stock()));
    ccUndoNumber_Text().SetText(std::to_string(kUndoTool.Stock()));
    ccTipsNumber_Text().SetText(std::to_string(kTipsTool.Stock()));
}

GameObject& GameScene::ButtonOf(const BoardTool& tool) const
{
    return Cached<GameObject>(this, tool.button)();
}

// A position that belongs to no tool passes a null parent, and the sound plays all the same.
void GameScene::PlayEffectWithSound(EnumAdPosition adpos)
{
    const BoardTool* tool = BoardTool::At(adpos);
    SpawnEffect(kGainBurst, tool ? &ButtonOf(*tool) : nullptr, Vec3(0), kGainBurstLife);
    GameManager::PlaySoundEffect(kGainSound);
}

} // namespace larkspur
