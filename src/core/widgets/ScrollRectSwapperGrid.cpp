/*
 * Creates cells for a list of entries as their lines scroll into view. Each update sizes the
 * content if needed, works out the first line in view from the scroll position, and walks the
 * entries to create the cells still missing. Slots number the entries that can show, in list
 * order, and a slot fixes a cell's place. mNeedInit asks for a new size, and mLastIndex spares the
 * walk while the first line stays the same.
 */
#include "core/widgets/ScrollRectSwapperGrid.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace larkspur
{

void ScrollRectSwapperGrid::Describe(Fields& fields)
{
    fields("IsHorizontal", IsHorizontal);
    fields("LineCount", LineCount);
    fields("CellHeight", CellHeight);
    fields("CellWidth", CellWidth);
    fields("CellScale", CellScale);
    fields("CellOffset", CellOffset);
    fields("CellPosOffsetX", CellPosOffsetX);
    fields("CellPosOffsetY", CellPosOffsetY);
    fields("FromTop", FromTop);
    fields("ShowAllCell", ShowAllCell);
}

void ScrollRectSwapperGrid::OnCreate()
{
    mScrollRect = Object().Find<ScrollRect>();
}

void ScrollRectSwapperGrid::Add(void* data, bool canShow)
{
    mDatas.push_back({.data = data, .free = true, .canShow = canShow});
}

void ScrollRectSwapperGrid::Clear()
{
    // The buffer is emptied before anything is destroyed, and cells already gone by other means
    // are skipped.
    for (const Handle<GameObject> cell : std::exchange(mCellBuffer, {}))
        if (cell)
            cell->Destroy();
    mDatas.clear();
}

int ScrollRectSwapperGrid::showItemsCount() const
{
    return static_cast<int>(std::ranges::count(mDatas, true, &UserData::canShow));
}

void ScrollRectSwapperGrid::RefreshScrollView(const void* data, bool needHide)
{
    // Entries are told apart by address, and the first match is taken if one was added twice.
    const auto entry = std::ranges::find(mDatas, data, &UserData::data);
    if (entry == mDatas.end() && !needHide)
        throw std::invalid_argument(fmt::format("The list \"{}\" has no such entry", Object().Path()));
    // Moves one entry and keeps the order of the rest: A B C D with B given becomes A C D B.
    if (!needHide)
        std::rotate(entry, entry + 1, mDatas.end());
    else if (entry != mDatas.end())
        entry->canShow = false;

    // Without this the update would return early, as the first line in view may not have changed.
    mLastIndex.reset();
    mNeedInit = true;
    ExcuteUpdate();
}

void ScrollRectSwapperGrid::RequireSoundGrid() const
{
    // The pitch and LineCount are divisors later on, so zero must not pass; isfinite also turns
    // away NaN and infinity.
    const auto isLength = [](float length) { return std::isfinite(length) && length > 0; };
    if (LineCount < 1 || !isLength(CellWidth) || !isLength(CellHeight))
        throw std::invalid_argument(fmt::format("The list \"{}\" cannot have lines of {} cells of {} x {}",
                                                Object().Path(), LineCount, CellWidth, CellHeight));
}

void ScrollRectSwapperGrid::InitImmediate()
{
    if (!mNeedInit)
        return;
    RequireSoundGrid();
    const int along = ScrollAxis();
    const float lines = std::ceil(static_cast<float>(showItemsCount()) / static_cast<float>(LineCount));
    Vec2 size = Pitch() * static_cast<float>(LineCount);
    // Ten entries in lines of 3 need 4 lines. With a height of 100 and a CellOffset of 20, a
    // vertical list is 300 wide and 420 long.
    size[along] = CellOffset + Pitch()[along] * lines - Vec2(CellPosOffsetX, CellPosOffsetY)[along];
    mScrollRect->Content()->SetSize(size);

    mStartPosition = (Pitch() - size) / 2.0f;
    // Half of CellOffset goes before the first line. In that example slot 0 lies at x = -100 and,
    // from the top, at y = 150: its upper edge is at 200, 10 below the content's edge at 210.
    mStartPosition[along] = (mStartPosition[along] + CellOffset / 2) * (FromTop ? -1 : 1);
    mNeedInit = false;
}

Vec2 ScrollRectSwapperGrid::SlotPosition(int slot) const
{
    Vec2 cells(static_cast<float>(slot % LineCount));
    cells[ScrollAxis()] = static_cast<float>(slot / LineCount * (FromTop ? -1 : 1));
    return mStartPosition + Vec2(CellPosOffsetX, CellPosOffsetY) + cells * Pitch();
}

void ScrollRectSwapperGrid::ExcuteUpdate()
{
    if (mDatas.empty() || !mScrollRect)
        return;
    RequireSoundGrid();
    InitImmediate();

    // Lines are counted in doubles, which no position can overflow. A list that begins at the bottom or at the left
    // scrolls towards negative positions.
    const int along = ScrollAxis();
    const double position = mScrollRect->Content()->AnchoredPosition()[along];
    const double line = std::floor((FromTop ? position : std::abs(position)) / Pitch()[along]);
    if (std::exchange(mLastIndex, line) == line)
        return;
    const double visible = std::ceil(Object().Size()[along] / Pitch()[along]);
    // The extra line fills the gap left when the first one is partly scrolled out. At position 250
    // with a pitch of 100, a view of 800 and lines of 3, line is 2 and slots 6 to 32 are placed.
    PlaceSlots(LineCount * line, ShowAllCell ? showItemsCount() : LineCount * (line + visible + 1));
}

void ScrollRectSwapperGrid::PlaceSlots(double first, double end)
{
    // By index, since a new cell may change the list.
    int slot = 0;
    for (std::size_t i = 0; i < mDatas.size() && slot < end; ++i)
    {
        // An entry that cannot show uses up no slot, so those after it close the gap.
        if (!mDatas[i].canShow)
            continue;
        // Marked as taken before the cell is created, so an update that a new cell sets off does
        // not create it a second time.
        if (slot >= first && std::exchange(mDatas[i].free, false))
            CreateCell(mDatas[i].data, slot);
        ++slot;
    }
}

void ScrollRectSwapperGrid::CreateCell(void* data, int slot)
{
    const Vec2 position = SlotPosition(slot);
    GameObject& cell = onCreateCellItem();
    mCellBuffer.emplace_back(cell);
    // The parent comes first, because the slot's position is measured within the content.
    cell.SetParent(mScrollRect->Content().Get());
    cell.SetLocalRotation(0);
    cell.SetLocalScale(CellScale);
    cell.SetAnchoredPosition(position);

    if (!cell.Find<GridCell>())
        LogError("Nothing on \"{}\" takes OnCellDataCreated", cell.Path());
    // Each receiver on the cell is told, not just the first. The size is read anew on every pass,
    // since a receiver may add components.
    for (std::size_t i = 0; i < cell.Components().size(); ++i)
        if (auto* receiver = dynamic_cast<GridCell*>(cell.Components()[i].get()))
            RunGuarded([&] { receiver->OnCellDataCreated(data); });
}

} // namespace larkspur
