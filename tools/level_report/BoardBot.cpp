/*
 * Picks the tile a bot should tap next on a live board. The board is copied into a plain Position
 * of tiles, bar and open goals, ChooseTile decides on that, and its answer is checked against the
 * real buttons.
 */
#include "level_report/BoardBot.h"

#include "board/rules/Places.h"
#include "core/GameManager.h"
#include "data/tables/LevelTemplate.h"
#include "level_report/CarefulBot.h"

#include <algorithm>
#include <map>

namespace larkspur::bot
{
namespace
{

// The offset of each numbered layer of the level's layout.
std::map<int, MYVector2> LayerOffsets(const LevelTemplate& level)
{
    // Stays empty when the layout cannot be loaded.
    std::map<int, MYVector2> offsets;
    if (const std::optional<VedezeVevaData> layout = VedezeVevaData::Load(level.LevelName))
        for (const rules::TilePlace& place : rules::PlacesOf(*layout))
            offsets[place.layer] = place.offset;
    return offsets;
}

bool TakesTap(const ItemIconView& tile)
{
    const Button* button = tile.Object().Find<Button>();
    return button && button->IsInteractable() && button->IsRunning();
}

} // namespace

Handle<ItemIconView> CarefulChoice(const GameScene& board)
{
    const std::map<int, MYVector2> offsets = LayerOffsets(board.Level());
    const GameScene::TileList tiles = board.BoardTiles();
    Position position{.barLimit = GameManager::TILE_ELIMATE_LENGTH + board.AddTileNumber + board.AddTileNumberTemp};
    for (const Handle<ItemIconView>& tile : tiles)
    {
        // A layer without a known offset is taken as not moved.
        const auto offset = offsets.find(tile->Layer);
        position.tiles.push_back(
            {rules::HalfCells(tile->Data.X, tile->Data.Y, offset == offsets.end() ? MYVector2{} : offset->second),
             tile->Type, tile->ShowMask});
    }
    for (const Handle<ItemIconView>& tile : board.EliminateList)
        position.bar.push_back(tile->Type);
    // Finished goals are left out, so the choice is not drawn towards them.
    for (const auto& [kind, goal] : board.TaskIconDic)
        if (!goal->CheckFinishTarget())
            position.goalKinds.push_back(kind);

    // The choice is an index into position.tiles, which was filled in the order of tiles, so it
    // fits both lists. Skipping or sorting tiles above would break that.
    if (!tiles.empty())
        if (const Handle<ItemIconView>& chosen = tiles.at(ChooseTile(position)); TakesTap(*chosen))
            return chosen;
    // The board and the bot disagree on what is free, as while a tile is on its way back: any free one will do.
    const auto free = std::ranges::find_if(tiles, [](const Handle<ItemIconView>& tile) { return TakesTap(*tile); });
    // An empty handle means that no tile can be tapped now.
    return free == tiles.end() ? Handle<ItemIconView>{} : *free;
}

} // namespace larkspur::bot
