// Lays the tiles out in their layers, deals them, and keeps track of which are covered.
#include "board/GameScene.h"

#include "board/rules/Dealing.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "data/tables/LevelTemplate.h"

#include <algorithm>

namespace larkspur
{
namespace
{

// Where the middle of the grid lies in a layer's container.
constexpr float kGridCentreY = 156.5f;

} // namespace

// Besides returning the origin for the cells, this scales the parent of the board to fit the
// level.
Vec3 GameScene::CalculateOffsetScale()
{
    ccParent().SetLocalScale(rules::FitScale(_VedezeVevaData));
    return {0, kGridCentreY + (Level().IsSpecialLevel ? Level().SpecialLvMoveYOffset : 0), 0};
}

// Layers are numbered from 1 here, while TransLayerList starts at 0. Each layer gets its entry
// even if no tile lands in it, because ChangeStatus looks layers up with at().
void GameScene::LoadVedezeVeva(std::span<const rules::TilePlace> places)
{
    Hub().SCALE_TILE = _VedezeVevaData.Size;
    int number = 0;
    for (const LayerInfo* layer : rules::NumberedLayers(_VedezeVevaData))
    {
        AllIconInfoDic[++number] = {};
        LayerOffsetDic[number] = layer->Offset();
    }

    const Vec3 origin = CalculateOffsetScale();
    for (const rules::TilePlace& place : places)
    {
        GameObject& cell = KavoUtils::Instantiate("UI/Prefabs/ItemIcon", TransLayerList.at(place.layer - 1),
                                                  origin + Vec3(place.centre, 0));
        cell.SetName(fmt::format("{}_{}", place.x, place.y));
        auto& tile = cell.FindChild("ItemIcon")->Get<ItemIconView>();
        tile.Init(place.x, place.y, place.layer, place.id);
        AddToDic(place.layer, tile);
    }
}

// Here and in SetMaskIcons, the tiles are still in the order of their places.
void GameScene::SetIcons(std::span<const rules::TilePlace> places)
{
    // The deal matches the places by index, and tiles[i] must be the tile made from places[i].
    // That holds as long as no tile has been taken or exchanged and the places come layer by
    // layer, as BoardTiles lists them.
    const rules::Deal deal = rules::DealKinds(Level(), places, Hub().TileTypeList);
    const TileList tiles = BoardTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->SetKind(Level().LevelType, deal.kinds[i]);
    for (const rules::Goal& goal : deal.goals)
    {
        // The two lists run in parallel: a kind and its target share an index.
        TypeList.push_back(goal.kind);
        TypeListCount.push_back(goal.target);
    }
}

void GameScene::SetMaskIcons(std::span<const rules::TilePlace> places)
{
    const std::vector<bool> faceDown = rules::ChooseFaceDown(Level().MaskIcon, places);
    const TileList tiles = BoardTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->ShowMask = faceDown[i];
}

// The list is built anew at each call, so a caller such as ExchangePlaces can empty the layers and
// still go through the tiles.
GameScene::TileList GameScene::BoardTiles() const
{
    TileList tiles;
    for (const auto& [number, layer] : AllIconInfoDic)
        tiles.insert(tiles.end(), layer.begin(), layer.end());
    return tiles;
}

int GameScene::GetTotalRemain() const
{
    return static_cast<int>(BoardTiles().size());
}

void GameScene::AddToDic(int L, ItemIconView& item)
{
    AllIconInfoDic[L].push_back(item);
}

// The tile is sought in the layer that it names itself, so its Layer has to agree with the list
// that holds it. ExchangePlaces therefore sets the place before it calls AddToDic.
void GameScene::RemoveFromAllIconInfoDic(ItemIconView& iiv)
{
    std::erase(AllIconInfoDic.at(iiv.Layer), Handle(iiv));
}

// ChangeStatus can cover a tile but never frees one, so all are freed first. Then each pair of
// layers is compared: three layers give 3-2, 3-1 and 2-1. Call this after tiles leave, return or
// change places; tiles in the bar are in no layer and keep their state.
void GameScene::UpdateMaskStatus()
{
    ShowAllMask();
    for (int high = static_cast<int>(AllIconInfoDic.size()); high >= 2; --high)
        for (int low = high - 1; low >= 1; --low)
            ChangeStatus(high, low);
}

void GameScene::ShowAllMask()
{
    for (const Handle<ItemIconView>& tile : BoardTiles())
        tile->Mask(true);
}

// Covers the tiles of the lower layer that a tile of the higher one overlaps. Layers may be
// shifted against each other, so both positions include their layer's offset before they are
// compared.
void GameScene::ChangeStatus(int high, int low)
{
    const auto positionOf = [](const ItemIconView& tile, MYVector2 offset) {
        return rules::HalfCells(tile.Data.X, tile.Data.Y, offset);
    };
    const MYVector2 highOffset = LayerOffsetDic.at(high);
    const MYVector2 lowOffset = LayerOffsetDic.at(low);
    for (const Handle<ItemIconView>& lower : AllIconInfoDic.at(low))
    {
        const MYVector2 position = positionOf(*lower, lowOffset);
        const auto covers = [&](const Handle<ItemIconView>& upper) {
            return rules::Overlap(positionOf(*upper, highOffset), position);
        };
        // A tile that a higher layer has covered already skips the search.
        if (lower->IsSetIcon && std::ranges::any_of(AllIconInfoDic.at(high), covers))
            lower->Mask(false);
    }
}

} // namespace larkspur
