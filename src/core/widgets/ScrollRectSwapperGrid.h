// Lays a list of entries out as a grid in the scroll view on its own object. An entry gets its cell when its line
// first comes into view, and keeps it, in that place, until Clear.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/ScrollRect.h"

namespace larkspur
{

// A component of a cell that is told which entry the cell shows.
class GridCell
{
public:
    virtual ~GridCell() = default;
    virtual void OnCellDataCreated(void* data) = 0;
};

class ScrollRectSwapperGrid : public Component
{
public:
    bool IsHorizontal = false;
    // Cells in a line, and their pitch. Laying out throws unless all three are positive.
    int LineCount = 1;
    float CellHeight = 100;
    float CellWidth = 100;
    float CellScale = 1;
    // Extra length of the content.
    float CellOffset = 0;
    float CellPosOffsetX = 0;
    float CellPosOffsetY = 0;
    // The first line is at the top, or at the right; otherwise at the bottom, or at the left.
    bool FromTop = false;
    // Does not wait for the lines to come into view.
    bool ShowAllCell = false;
    std::function<GameObject&()> onCreateCellItem;

    // The data stays the caller's. An entry that cannot show takes no place.
    void Add(void* data, bool canShow);
    void Clear();
    // Hides the entry, or else moves it to the end (and throws when there is none); then lays the list out anew.
    void RefreshScrollView(const void* data, bool needHide);
    // Sizes the content, if that is still to do.
    void InitImmediate();
    // Places what has come into view.
    void ExcuteUpdate();
    int showItemsCount() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override { ExcuteUpdate(); }

private:
    struct UserData
    {
        void* data;
        bool free; // it has no cell yet
        bool canShow;
    };

    // 0 for x, 1 for y.
    int ScrollAxis() const { return IsHorizontal ? 0 : 1; }
    Vec2 Pitch() const { return {CellWidth, CellHeight}; }
    void RequireSoundGrid() const;
    Vec2 SlotPosition(int slot) const;
    void PlaceSlots(double first, double end);
    void CreateCell(void* data, int slot);

    Vec2 mStartPosition{0}; // of slot 0, from the content's centre
    bool mNeedInit = true;
    std::optional<double> mLastIndex; // the first line in view at the last placement
    Handle<ScrollRect> mScrollRect;
    std::vector<Handle<GameObject>> mCellBuffer;
    std::vector<UserData> mDatas;
};

} // namespace larkspur
