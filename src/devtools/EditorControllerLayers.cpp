/*
 * Builds, moves and removes the editor's layers, each a full square of cells cloned from
 * Item_Model. AddLayer and DeleteLayer work at the top of the stack and keep TotalLayer, the three
 * maps and the layer buttons in step. A move or a flip changes the layer's record and its cells'
 * positions together, so that the two agree. RestoreData replays a stored layout through the same
 * steps.
 */
#include "devtools/EditorController.h"

#include "board/rules/Places.h"
#include "core/GameManager.h"
#include "core/widgets/Counters.h"
#include "devtools/Colors.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr float kPitch = GameManager::TILE_SHARP;
constexpr float kHalfPitch = GameManager::HALF_TILE_SHARP;
constexpr float kLayerShift = GameManager::TILE_LAYER_SHARP;

// Bottom first.
constexpr Color kLayerColors[] = {colors::kWhite, colors::kYellow, colors::kRed, colors::kMagenta,
                                  colors::kGray,  colors::kGreen,  colors::kCyan};

// The bottom layer never shifts, and each one above goes one step further: with both flags, layer
// 3 sits 2 steps left and 2 up.
Vec2 StackingShift(MYBool flags, int layer)
{
    return Vec2(flags.XBool ? -1 : 0, flags.YBool ? 1 : 0) * kLayerShift * static_cast<float>(layer - 1);
}

} // namespace

void EditorController::CreateLayer(bool isFull)
{
    const int side = Hub().SCALE_TILE;
    if (TotalLayer >= side || TotalLayer >= std::ssize(TransLayerList))
    {
        Refuse("层级已满不能创建", "The stack is full: as many layers as the grid's side, and 7 at most.");
        return;
    }
    const int rows = isFull ? side : FigureOf(*Text_Scale_X);
    const int columns = isFull ? side : FigureOf(*Text_Scale_Y);
    if (std::min(rows, columns) < 0 || std::max(rows, columns) > side)
    {
        Refuse(fmt::format("数据有错x:{}y:{}", rows, columns), "The rectangle is larger than the grid.");
        return;
    }

    // Tested before AddLayer raises the count, so the first layer brings up no shift controls; its
    // shift is zero whatever the flags.
    if (TotalLayer > 0)
        ShowOffsetControls(true);
    // Counts from the bottom left, where x and y are 1: 2 rows and 3 columns set 6 cells there,
    // and the rest of the grid is made empty.
    AddLayer(Rect_BgScale->Size().x / 2, [=](int x, int y) { return y <= rows && x <= columns; });
}

Vec2 EditorController::CalculateOffsetScale()
{
    const float frame = Rect_BgScale->Size().x;
    const float grid = kPitch * static_cast<float>(Hub().SCALE_TILE);
    Rect_PointScale->SetLocalScale(frame < grid ? Vec3(Vec2(frame / grid), 0) : Vec3(1));
    return Vec2((frame - grid - kLayerShift) / 2);
}

void EditorController::AddLayer(float halfWidth, const std::function<bool(int x, int y)>& isSet)
{
    const int side = Hub().SCALE_TILE;
    const int layer = ++TotalLayer;
    // With half the frame as halfWidth the frame cancels out: what remains is minus half the grid
    // plus kHalfPitch, moved half a kLayerShift left and up.
    const Vec2 origin = CalculateOffsetScale() - halfWidth + kHalfPitch + Vec2(0, kLayerShift);
    LayerOffsetDic[layer] = {};
    LayerFixOffsetDic[layer] = {};

    CellList& cells = AllIconInfoDic[layer];
    // Rows run from the top down, so for a side of 3 the list starts with (1,3), (2,3), (3,3),
    // (1,2).
    for (int y = side; y >= 1; --y)
        for (int x = 1; x <= side; ++x)
        {
            GameObject& object = Item_Model->Object().Clone(TransLayerList[layer - 1].Get());
            object.SetName(fmt::format("Item{}{}", x, y));
            object.SetLocalPosition(Vec3(origin + Vec2(x - 1, y - 1) * kPitch, 0));
            object.SetActive(true);
            auto& cell = object.Get<EditorItemIcon>();
            if (layer <= std::ssize(kLayerColors))
                cell.Image_Icon->SetColor(kLayerColors[layer - 1]);
            cell.Init(x, y, layer, isSet(x, y));
            cells.emplace_back(cell);
        }

    LayerButtonList.at(layer - 1)->Object().SetActive(true);
    ShowCalculTotalIcon();
    // The side is fixed while a layer exists, since its cells are laid out for it.
    ShowSizeControls(false);
}

void EditorController::DeleteLayer()
{
    if (TotalLayer == 0)
        return;
    const int layer = TotalLayer--;
    for (const Handle<EditorItemIcon>& cell : AllIconInfoDic.at(layer))
        cell->Object().Destroy();
    AllIconInfoDic.erase(layer);
    LayerOffsetDic.erase(layer);
    LayerFixOffsetDic.erase(layer);

    LayerButtonList.at(layer - 1)->Object().SetActive(false);
    ShowCalculTotalIcon();
    ShowSizeControls(TotalLayer == 0);
}

void EditorController::ClearAll()
{
    while (TotalLayer > 0)
        DeleteLayer();
}

void EditorController::RestoreData()
{
    const VedezeVevaData& layout = _VedezeVevaData;
    // Checked before anything changes, so a throw leaves the editor as it was.
    if (TotalLayer > 0 || layout.LayerInfoList.size() > TransLayerList.size())
        throw std::logic_error(fmt::format("Cannot restore {} layers into an editor that has {}",
                                           layout.LayerInfoList.size(), TotalLayer));

    // AddLayer reads the frame's size and the grid's side, so both must be set before it.
    Rect_BgScale->SetSize(Vec2(layout.ScaleRect));
    Hub().SCALE_TILE = layout.Size;
    for (const LayerInfo& layer : layout.LayerInfoList)
    {
        AddLayer(static_cast<float>(layout.ScaleRect / 2), std::bind_front(rules::Lists, std::cref(layer)));
        LogInfo("还原半格X{}Y{}", layer.offsetX, layer.offsetY);
        LogInfo("还原层级X{}Y{}", layer.LayerX, layer.LayerY);
        // AddLayer starts the layer with zero offsets and cleared flags, so adding and flipping
        // the stored values reproduces them. FlipShift takes the top layer, so it must run before
        // the next one is added.
        MoveLayer(TotalLayer, layer.Offset());
        FlipShift(layer.Shift());
    }
    TotalTypeNumber = layout.TotalTypeNumber;
    ShowNumber(*Text_TypeNumber, TotalTypeNumber);
    ShowNumber(*Text_Size, layout.Size);
}

void EditorController::MoveLayer(int layer, MYVector2 halfCells)
{
    if (!AllIconInfoDic.contains(layer))
        return;
    LayerOffsetDic[layer].X += halfCells.X;
    LayerOffsetDic[layer].Y += halfCells.Y;
    MoveCells(layer, Vec2(halfCells.X, halfCells.Y) * kHalfPitch);
}

void EditorController::FlipShift(MYBool axes)
{
    if (TotalLayer == 0)
        return;
    MYBool& flags = LayerFixOffsetDic[TotalLayer];
    const Vec2 before = StackingShift(flags, TotalLayer);
    // An axis that is not asked for keeps its flag. The cells then move by the difference between
    // the two shifts only, which preserves their half-cell moves.
    flags = {flags.XBool != axes.XBool, flags.YBool != axes.YBool};
    MoveCells(TotalLayer, StackingShift(flags, TotalLayer) - before);
}

void EditorController::MoveCells(int layer, Vec2 distance)
{
    // Empty cells move too, so that one set later is in its place.
    for (const Handle<EditorItemIcon>& cell : AllIconInfoDic.at(layer))
        cell->Object().SetLocalPosition(cell->Object().LocalPosition() + Vec3(distance, 0));
}

void EditorController::ShowOrHideLayer(int layer, bool active)
{
    if (const auto found = AllIconInfoDic.find(layer); found != AllIconInfoDic.end())
        for (const Handle<EditorItemIcon>& cell : found->second)
            cell->Object().SetActive(active);
}

EditorController::CellList EditorController::SetCellsOf(int layer) const
{
    CellList cells;
    if (const auto found = AllIconInfoDic.find(layer); found != AllIconInfoDic.end())
        std::ranges::copy_if(found->second, std::back_inserter(cells), &EditorItemIcon::IsSetIcon);
    return cells;
}

EditorController::CellList EditorController::AllSetCells() const
{
    CellList cells;
    for (int layer = TotalLayer; layer >= 1; --layer)
        std::ranges::copy(SetCellsOf(layer), std::back_inserter(cells));
    return cells;
}

// Counts afresh from the cells, so the label follows a change to one only when this is called
// after it.
int EditorController::ShowCalculTotalIcon()
{
    const int count = static_cast<int>(AllSetCells().size());
    Text_Show->SetText(fmt::format("原件数量:  {}", count));
    return count;
}

int EditorController::GetLayerCount(int layer) const
{
    LogInfo("层级{}", layer);
    const int count = static_cast<int>(SetCellsOf(layer).size());
    LogInfo("*****{}", count);
    return count;
}

} // namespace larkspur
