/*
 * UpdateAll refreshes the layouts again and again until a pass changes nothing or the passes run
 * out. A group compares its area and its children's sizes with those it saw last, and only on a
 * difference lets its subclass arrange the cells, then moves the children. A size fitter turns the
 * resulting content size, or a text's size, into its object's size, which a surrounding group
 * notices in the same or the next pass.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Roster.h"
#include "engine/text/Text.h"

#include <glm/common.hpp>

namespace engine
{
namespace
{

// Each pass settles one more level of nested layouts.
constexpr int kMostPasses = 8;
constexpr float kSizeTolerance = 0.01f;

} // namespace

void Layout::UpdateAll()
{
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass)
    {
        changed = false;
        Roster<Layout>::ForEach([&changed](Layout& layout) { changed |= layout.Refresh(); });
    }
}

void Layout::OnEnable()
{
    Roster<Layout>::Add(*this);
}

void LayoutGroup::Describe(Fields& fields)
{
    fields("spacing", mSpacing);
    fields("padding", mPadding);
    fields("align", mAlign);
}

void LayoutGroup::OnEnable()
{
    Layout::OnEnable();
    // Only sizes and the list of children are compared, so children moved in the meantime would
    // otherwise stay where they are.
    mStale = true;
}

bool LayoutGroup::ReadChanges()
{
    bool changed = std::exchange(mStale, false);
    // The exchange stores the new area while the old one is compared with it.
    changed |= std::exchange(mArea, Object().LocalRect()) != Object().LocalRect();

    std::size_t count = 0;
    for (GameObject* child : Object().Children())
    {
        if (!child->IsActiveSelf())
            continue;
        if (count == mCells.size())
            mCells.emplace_back();
        Cell& cell = mCells[count++];
        // The comparison must come before the cell is overwritten. A newly added cell has an empty
        // handle and so counts as a change.
        changed |= cell.child.Get() != child || cell.size != child->Size();
        cell = {child, child->Size()};
    }
    // Catches children that dropped off the end, where the remaining cells all still match.
    changed |= count != mCells.size();
    mCells.resize(count);
    return changed;
}

bool LayoutGroup::Refresh()
{
    if (!ReadChanges())
        return false;

    const Vec2 before(mPadding.x, mPadding.y);
    const Vec2 padding = before + Vec2(mPadding.z, mPadding.w);
    mContentSize = Arrange(mCells, mArea.Size() - padding) + padding;

    // With 200 units to spare and a horizontal alignment of 0.5, the content starts 100 further
    // right. If the content is too large the spare room is negative, and it sticks out by the same
    // shares.
    const Vec2 start = before + (mArea.Size() - mContentSize) * SpareShare();
    for (const Cell& cell : mCells)
    {
        const Vec2 corner = start + cell.corner;
        // Corners count downwards but local y grows upwards: under a top edge at 100, a corner at
        // 10 and a height of 30 put the bottom at 60.
        const Vec2 bottomLeft(mArea.min.x + corner.x, mArea.max.y - corner.y - cell.size.y);
        const Vec2 position = bottomLeft + cell.size * cell.child->Pivot();
        cell.child->SetLocalPosition(Vec3(position, cell.child->LocalPosition().z));
    }
    return true;
}

Vec2 LayoutGroup::ArrangeInLine(std::vector<Cell>& cells, int axis) const
{
    const int across = 1 - axis;
    Vec2 whole(0);
    for (Cell& cell : cells)
    {
        // Sizes of 100 and 50 with a spacing of 10 give corners at 0 and 110, and a whole of 160.
        cell.corner[axis] = &cell == &cells.front() ? 0 : whole[axis] + mSpacing[axis];
        whole[axis] = cell.corner[axis] + cell.size[axis];
        whole[across] = std::max(whole[across], cell.size[across]);
    }
    // Needs a second loop, as the largest cell across the line is known only after the first.
    for (Cell& cell : cells)
        cell.corner[across] = (whole[across] - cell.size[across]) * SpareShare()[across];
    return whole;
}

void GridLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cell", mCellSize);
    fields("columns", mColumns);
    fields("rows", mRows);
}

Vec2 GridLayout::Arrange(std::vector<Cell>& cells, Vec2 room) const
{
    const int count = static_cast<int>(cells.size());
    if (count == 0)
        return Vec2(0);

    // At least 1, so that a zero cell size or a negative spacing cannot lead to a division by
    // zero.
    const Vec2 pitch = glm::max(mCellSize + mSpacing, Vec2(1));
    int columns = mColumns;
    if (columns <= 0)
        columns = mRows > 0 ? (count + mRows - 1) / mRows : static_cast<int>((room.x + mSpacing.x) / pitch.x);
    columns = std::max(columns, 1);

    for (int i = 0; i < count; ++i)
        cells[i].corner = Vec2(i % columns, i / columns) * pitch + (mCellSize - cells[i].size) * 0.5f;
    // Each pitch includes a spacing, so the one after the last column and row is taken off.
    return Vec2(std::min(columns, count), (count + columns - 1) / columns) * pitch - mSpacing;
}

void SizeFitter::Describe(Fields& fields)
{
    fields("width", mWidth);
    fields("height", mHeight);
}

bool SizeFitter::Refresh()
{
    const Vec2 size = Object().Size();
    Vec2 wanted = size;
    if (const auto* group = Object().Find<LayoutGroup>())
        wanted = group->ContentSize();
    else if (auto* text = Object().Find<Text>())
        wanted = {mWidth ? text->PreferredWidth() : size.x, mHeight ? text->PreferredHeight() : size.y};

    wanted = {mWidth ? wanted.x : size.x, mHeight ? wanted.y : size.y};
    const Vec2 difference = glm::abs(wanted - size);
    // Without a tolerance, tiny rounding differences could keep UpdateAll going until its last
    // pass.
    if (std::max(difference.x, difference.y) < kSizeTolerance)
        return false;
    Object().SetSize(wanted);
    return true;
}

} // namespace engine
