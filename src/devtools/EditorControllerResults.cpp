/*
 * Turns the edited layers into a previewed board and into saved layout data. A rebuild shows the
 * set cells, greys those that lie under a set cell of a higher layer, then deals kinds over all of
 * them. Saving walks the same set cells layer by layer into the one layout object and logs it as
 * JSON. Both paths rely on the layer dictionaries having an entry for each layer from 1 to
 * TotalLayer, because they read them with at().
 */
#include "devtools/EditorController.h"

#include "board/rules/Dealing.h"
#include "core/GameManager.h"

#include <glm/common.hpp>

#include <numeric>

namespace larkspur
{
namespace
{

// Of the box around the cells' centres.
Vec2 ExtentOf(const EditorController::CellList& cells)
{
    // front() below needs at least one cell, so an empty board has the extent 0 by 0.
    if (cells.empty())
        return Vec2(0);
    Vec3 lowest = cells.front()->Object().LocalPosition();
    Vec3 highest = lowest;
    for (const Handle<EditorItemIcon>& cell : cells)
    {
        lowest = glm::min(lowest, cell->Object().LocalPosition());
        highest = glm::max(highest, cell->Object().LocalPosition());
    }
    // Centres at (0, 0), (100, 0) and (100, 50) give (100, 50). A single cell gives (0, 0), as its
    // own size is not counted.
    return highest - lowest;
}

} // namespace

void EditorController::OnClickReBuild()
{
    LogInfo("显示测试");
    for (const auto& [layer, cells] : AllIconInfoDic)
        for (const Handle<EditorItemIcon>& cell : cells)
        {
            // The top layer too: an earlier preview may have covered it with a layer that has since been deleted.
            if (cell->IsSetIcon)
                cell->Mask(true);
            else
                cell->Object().SetActive(false);
        }
    // Must follow the loop above, which frees every set cell and would undo the covering worked
    // out here.
    UpdateMaskStatus();
    SetIcons();
}

void EditorController::UpdateMaskStatus()
{
    for (int layer = 1; layer < TotalLayer; ++layer)
        for (const Handle<EditorItemIcon>& cell : AllIconInfoDic.at(layer))
            cell->Mask(true);
    // Compares each pair of layers, not just neighbours: with 3 layers these are 3-2, 3-1 and 2-1.
    // A tile can so be covered from two layers up, across a gap in the layer between.
    for (int high = TotalLayer; high >= 2; --high)
        for (int low = high - 1; low >= 1; --low)
            ChangeStatus(high, low);
}

// Only ever covers cells and never frees one, so the order of the pairs does not matter, but the
// masks must be reset before the first.
void EditorController::ChangeStatus(int high, int low)
{
    const auto placeOf = [this](const EditorItemIcon& cell) {
        return rules::HalfCells(cell.X, cell.Y, LayerOffsetDic.at(cell.Layer));
    };
    const CellList lowerCells = SetCellsOf(low);
    for (const Handle<EditorItemIcon>& upper : SetCellsOf(high))
        for (const Handle<EditorItemIcon>& lower : lowerCells)
            if (rules::Overlap(placeOf(*upper), placeOf(*lower)))
                lower->Mask(false);
}

void EditorController::SetIcons()
{
    // A typed 4 gives the kinds 1, 2, 3, 4. The lower limit of 1 keeps the list from being empty,
    // or its size negative.
    std::vector<int> kinds(std::max(FigureOf(*Text_TypeNumber), 1));
    std::iota(kinds.begin(), kinds.end(), 1);
    CellList cells = AllSetCells();
    // The kinds are dealt by position in this list, so shuffling the cells is what scatters a
    // triple over the board.
    rules::Shuffle(cells);

    const std::vector<int> dealt = rules::RunsOfThree(static_cast<int>(cells.size()), kinds);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        cells[i]->Type = dealt[i];
        cells[i]->ShowIcon();
    }
}

void EditorController::OnClickSave()
{
    // Checked before SaveData, which clears the old layout first: a refusal leaves the last saved
    // one as it was.
    if (!HasSpareTriple())
    {
        Refuse("原件数量不是3的倍数或者配置种类过多无法生成",
               "Not saved: it needs a multiple of 3 tiles, and more triples than kinds.");
        return;
    }
    LogInfo("保存");
    SaveData();
    Text_Status->SetText("Saved: the layout is the last line in the terminal.");
}

void EditorController::SaveData()
{
    VedezeVevaData& layout = _VedezeVevaData;
    layout.ClearData();
    // Runs on across the layers, so an id is unique in the whole layout: if layer 1 has 6 tiles
    // they take 0 to 5, and layer 2 starts at 6.
    int id = 0;
    for (int layer = 1; layer <= TotalLayer; ++layer)
    {
        LogInfo("层级{}", layer);
        const MYVector2 offset = LayerOffsetDic.at(layer);
        const MYBool shift = LayerFixOffsetDic.at(layer);
        LayerInfo info{offset.X, offset.Y, shift.XBool, shift.YBool, {}};
        for (const Handle<EditorItemIcon>& cell : SetCellsOf(layer))
            info.IconDataList.push_back({id++, cell->X, cell->Y});
        LogInfo("保存X{}Y{}", TrueOrFalse(shift.XBool), TrueOrFalse(shift.YBool));
        layout.LayerInfoList.push_back(std::move(info));
    }

    const Vec2 extent = ExtentOf(AllSetCells());
    layout.X = MaxScaleX = extent.x;
    layout.Y = MaxScaleY = extent.y;
    LogInfo("{}****{}", MaxScaleX, MaxScaleY);

    layout.TotalLayer = TotalLayer;
    layout.TotalTypeNumber = TotalTypeNumber;
    layout.ScaleRect = static_cast<int>(Rect_BgScale->Size().x);
    layout.Size = Hub().SCALE_TILE;
    LogInfo("{}", layout.ToJson());
}

// Replaces only the layout data, and only when the load succeeds; the cells on screen are not
// rebuilt here.
void EditorController::LoadData(std::string_view levelName)
{
    if (std::optional<VedezeVevaData> layout = VedezeVevaData::Load(fmt::format("Levels/{}", levelName)))
        _VedezeVevaData = std::move(*layout);
}

} // namespace larkspur
