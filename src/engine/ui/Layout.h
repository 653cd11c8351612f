// Components that place or size objects, at the end of a frame and only when what they depend on has changed.
#pragma once

#include "engine/scene/GameObject.h"

namespace engine
{

class Layout : public Component
{
public:
    // The layout phase of a frame. Code that needs the results at once may call it early.
    static void UpdateAll();

protected:
    void OnEnable() override;
    // Returns whether it had anything to do.
    virtual bool Refresh() = 0;
};

// Places the active children in sibling order. It never resizes them, and takes no account of their scale.
class LayoutGroup : public Layout
{
public:
    // What the children and the padding take up.
    Vec2 ContentSize() const { return mContentSize; }

    void Describe(Fields& fields) override;

protected:
    // A child's rectangle, measured rightwards and downwards from the top left of the content.
    struct Cell
    {
        Handle<GameObject> child;
        Vec2 size{0};
        Vec2 corner{0};
    };

    // Sets each cell's corner and returns the size of the whole.
    virtual Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const = 0;
    Vec2 ArrangeInLine(std::vector<Cell>& cells, int axis) const;

    void OnEnable() override;
    bool Refresh() override;

    Vec2 mSpacing{0};

private:
    bool ReadChanges();
    // How much of the spare room goes to the left and to the top.
    Vec2 SpareShare() const { return {mAlign.x, 1 - mAlign.y}; }

    Vec4 mPadding{0}; // left, top, right, bottom
    Vec2 mAlign{0.5f, 1};
    std::vector<Cell> mCells;
    Rect mArea;
    Vec2 mContentSize{0};
    bool mStale = true;
};

class HorizontalLayout : public LayoutGroup
{
protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2) const override { return ArrangeInLine(cells, 0); }
};

class VerticalLayout : public LayoutGroup
{
protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2) const override { return ArrangeInLine(cells, 1); }
};

// Rows of equal cells, filled from the top left; each child is centred in its cell.
class GridLayout : public LayoutGroup
{
public:
    void Describe(Fields& fields) override;

protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override;

private:
    Vec2 mCellSize{100};
    int mColumns = 0; // zero: as many as the rows ask for, or else as many as fit
    int mRows = 0;
};

// Sizes its object to its layout group's content, or else to its text.
class SizeFitter : public Layout
{
public:
    void Describe(Fields& fields) override;

protected:
    bool Refresh() override;

private:
    bool mWidth = false;
    bool mHeight = true;
};

} // namespace engine
