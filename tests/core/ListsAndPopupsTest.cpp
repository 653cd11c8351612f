/*
 * Covers scrolling lists, their recycled grid cells, and popup panels. ListTest builds a 400 by
 * 200 view with a content object, and GridTest adds a grid whose cells write their own position
 * into the entry they were given, so that a test reads the layout from mPlaces. PopupTest builds a
 * panel from the child names BG and Node and follows its fades and scaling on a stopped game
 * clock.
 */
#include "core/CoreTest.h"

#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScrollRectDrag.h"
#include "core/widgets/ScrollRectSwapperGrid.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using testing::Contains;
using testing::ElementsAre;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class ListTest : public CoreTest
{
protected:
    ListTest()
    {
        Boot();
        mView = KavoUtils::CreateGameObject("View", mCanvas);
        mView->SetSize({400, 200});
        mContent = KavoUtils::CreateGameObject("Content", mView);
        mView->AddComponent<ScrollRect>().SetContent(*mContent);
    }

    Handle<GameObject> mView;
    Handle<GameObject> mContent;
};

TEST_F(ListTest, AnItemClicksWhenTappedAndScrollsItsListWhenDragged)
{
    constexpr Vec2 kCenter{540, 960};
    mContent->SetSize({400, 2000});
    GameObject& object = KavoUtils::CreateGameObject("Item", mContent);
    object.SetSize({400, 400});
    const CanvasGroup& group = object.AddComponent<CanvasGroup>();
    ScrollRectDrag& item = object.AddComponent<ScrollRectDrag>();
    std::string heard;
    // All listeners write to one string, so it records their order as well as their number.
    item.onClickedEvent.Add(kUnowned, [&](const PointerEvent&) { heard += 'e'; });
    item.onBeginDrag.Add(kUnowned, [&](const PointerEvent&) { heard += '('; });
    item.onEndDrag.Add(kUnowned, [&](const PointerEvent&) { heard += ')'; });
    Step();
    // Returns alpha and horizontal scale as they are during a press, and checks that both are back
    // at 1 after the release. The press sound is expected each time, even while the item takes no
    // clicks.
    const auto poseWhilePressed = [&] {
        Press(kCenter);
        Wait(0.15);
        EXPECT_THAT(TakeSounds(), ElementsAre("Sound/list_press"));
        const Vec2 pose(group.Alpha(), object.LocalScale().x);
        Release();
        Wait(0.15);
        EXPECT_EQ(Vec2(group.Alpha(), object.LocalScale().x), Vec2(1));
        return pose;
    };

    // The press animation must run on real time, since the game clock stands still here.
    Time::SetScale(0);
    EXPECT_FLOAT_EQ(poseWhilePressed().x, 0.3f);
    // Once onClick has a listener, a tap reaches it instead of onClickedEvent.
    item.onClick.Add(kUnowned, [&] { heard += 'c'; });
    item.dragAction = ScrollRectDrag::DragAction::Scale;
    EXPECT_FLOAT_EQ(poseWhilePressed().y, 1.05f);
    item.SetClickAble(false);
    EXPECT_EQ(poseWhilePressed(), Vec2(1));
    item.SetClickAble(true);
    Drag(kCenter, kCenter - Vec2(0, 200));
    // The first tap gives e, the second c, the one on the disabled item nothing, and the drag only
    // its begin and end.
    EXPECT_EQ(heard, "ec()");
    EXPECT_GT(mContent->LocalPosition().y, 100);
}

// Writes where it was put into its entry.
class Cell : public Component, public GridCell
{
    // The cast holds only because the entries are pointers to elements of mPlaces.
    void OnCellDataCreated(void* data) override { *static_cast<Vec2*>(data) = Object().AnchoredPosition(); }
};

class GridTest : public ListTest
{
protected:
    // Marks an entry that no cell has written to; no expected position equals it.
    static constexpr Vec2 kUnplaced{-1};

    // Adds a grid with the given number of entries, of which the one at index hidden is not shown;
    // -1 hides none.
    ScrollRectSwapperGrid& NewGrid(int entries, int hidden = -1)
    {
        auto& grid = mView->AddComponent<ScrollRectSwapperGrid>();
        grid.onCreateCellItem = []() -> GameObject& {
            return GameObject::Create("Cell").AddComponent<Cell>().Object();
        };
        // The entries point into this vector, so it gets its full size before the first Add and
        // must not grow while the grid is in use.
        mPlaces.assign(entries, kUnplaced);
        for (int i = 0; i < entries; ++i)
            grid.Add(&mPlaces[i], i != hidden);
        return grid;
    }

    std::vector<Vec2> mPlaces;
};

TEST_F(GridTest, SlotsRunFromTheChosenEnd)
{
    struct Case
    {
        // For a horizontal list, fromTop means starting at the right end.
        bool isHorizontal, fromTop;
        Vec2 size, first, second, third;
    };
    // In the first case three visible entries fill two lines of two. The width is 2 * 100, and the
    // height is 2 * 50 + 10 - 4 = 106. The first centre lies at 53 - 25 - 5 + 4 = 27: half the
    // height, less half a cell and half of CellOffset, plus CellPosOffsetY. From the bottom it is
    // -53 + 25 + 5 + 4 = -19.
    for (const Case& layout : {Case{false, true, {200, 106}, {-48, 27}, {52, 27}, {-48, -23}},
                               Case{false, false, {200, 106}, {-48, -19}, {52, -19}, {-48, 31}},
                               Case{true, true, {208, 100}, {51, -21}, {51, 29}, {-49, -21}},
                               Case{true, false, {208, 100}, {-47, -21}, {-47, 29}, {53, -21}}})
    {
        ScrollRectSwapperGrid& grid = NewGrid(4, 1);
        grid.IsHorizontal = layout.isHorizontal;
        grid.FromTop = layout.fromTop;
        grid.LineCount = 2;
        grid.CellHeight = 50;
        grid.CellOffset = 10;
        grid.CellPosOffsetX = 2;
        grid.CellPosOffsetY = 4;
        grid.ExcuteUpdate();
        EXPECT_EQ(mContent->Size(), layout.size);
        // The hidden entry takes up no slot, so entry 2 gets the second one.
        EXPECT_THAT(mPlaces, ElementsAre(layout.first, kUnplaced, layout.second, layout.third));
        grid.Clear();
        Step();
        EXPECT_EQ(mContent->ChildCount(), 0);
    }
}

TEST_F(GridTest, CellsComeAsTheirLinesScrollIntoViewAndLeaveNoGap)
{
    for (const bool sideways : {false, true})
    {
        mContent->SetAnchoredPosition(Vec2(0));
        // Counting from here keeps cells left over from the previous round out of the result.
        const int before = mContent->ChildCount();
        ScrollRectSwapperGrid& grid = NewGrid(20, 0);
        grid.IsHorizontal = sideways;
        grid.FromTop = !sideways;
        grid.ExcuteUpdate();
        // The view fits 400 / 100 = 4 cells sideways or 200 / 100 = 2 downwards, and one more is
        // made for a line that is partly in view.
        const int inView = sideways ? 5 : 3;
        EXPECT_EQ(mContent->ChildCount() - before, inView);

        mContent->SetAnchoredPosition(sideways ? Vec2(-250, 0) : Vec2(0, 250));
        grid.ExcuteUpdate();
        // Scrolling by two and a half cells adds two lines, and the cells made earlier remain.
        ASSERT_EQ(mContent->ChildCount() - before, inView + 2);
        // Entry 0 is hidden, so the cells belong to entries 1 to inView + 2. One that had been
        // skipped would still hold kUnplaced and break the even spacing.
        for (int i = 1; i < inView + 2; ++i)
            EXPECT_EQ(mPlaces[i + 1] - mPlaces[i], sideways ? Vec2(100, 0) : Vec2(0, -100));
        grid.DestroyImmediately();
    }
}

TEST_F(GridTest, ARefreshHidesOrMovesAnEntry)
{
    ScrollRectSwapperGrid& grid = NewGrid(9);
    grid.ShowAllCell = true;
    // With false the entry moves to the end of the list. The nine cells run from -400 up to 400,
    // so entry 0 is now at 400 and entry 1 has become the first.
    grid.RefreshScrollView(&mPlaces[0], false);
    EXPECT_EQ(mPlaces[0], Vec2(0, 400));
    EXPECT_EQ(mPlaces[1], Vec2(0, -400));

    // Hiding an entry twice counts once: eight lines of 100 remain, while the content keeps its
    // nine children.
    for (int i = 0; i < 2; ++i)
        grid.RefreshScrollView(&mPlaces[3], true);
    EXPECT_EQ(mContent->Size(), Vec2(100, 800));
    EXPECT_EQ(mContent->ChildCount(), 9);
    EXPECT_THROW(grid.RefreshScrollView(this, false), std::invalid_argument);
}

TEST_F(GridTest, FaultyCellsAndMeasuresAreErrors)
{
    ScrollRectSwapperGrid& grid = NewGrid(1);
    // This object has no GridCell to receive the data, which is logged as an error and does not
    // throw.
    grid.onCreateCellItem = []() -> GameObject& { return GameObject::Create("Deaf"); };
    for (const float position : {kNaN, kInfinity, -kInfinity, 1e30f, 0.0f})
    {
        mContent->SetLocalY(position);
        grid.ExcuteUpdate();
    }
    // Five updates at odd positions still leave a single cell.
    EXPECT_EQ(mContent->ChildCount(), 1);
    ExpectError("OnCellDataCreated");

    for (const auto& [count, height] : {std::pair(0, 100.0f), {1, 0.0f}, {1, kNaN}})
    {
        grid.LineCount = count;
        grid.CellHeight = height;
        EXPECT_THROW(grid.ExcuteUpdate(), std::invalid_argument);
    }
}

class PopupTest : public CoreTest
{
protected:
    PopupTest()
    {
        Boot();
        Time::SetScale(0);
        GameObject& root = KavoUtils::CreateGameObject("Popup", mCanvas);
        mGroup = root.AddComponent<CanvasGroup>();
        mPopup = root.AddComponent<PopupPanel>();
        mBackdrop = KavoUtils::CreateGameObject("BG", root).AddComponent<Image>();
        mNode = KavoUtils::CreateGameObject("Node", root);
    }

    Handle<PopupPanel> mPopup;
    Handle<CanvasGroup> mGroup;
    Handle<Image> mBackdrop;
    Handle<GameObject> mNode;
};

TEST_F(PopupTest, ItGrowsAfterItsDelayAndShrinksAfterBothDelays)
{
    mPopup->SetShowScaleRate(2);
    // A repeated call while the panel waits for its delay is accepted and does not disturb the
    // opening.
    EXPECT_TRUE(mPopup->doPanelClickedAction(PopupPanel::ShowAction::eFadeAndScale, false, 0.2f));
    EXPECT_TRUE(mPopup->doPanelClickedAction(PopupPanel::ShowAction::eFadeAndScale, false, 0.2f));
    Wait(0.15);
    // The delay of 0.2 seconds is still running, so the panel is wholly invisible.
    EXPECT_EQ(Vec3(mGroup->Alpha(), mBackdrop->Alpha(), mNode->LocalScale().x), Vec3(0));
    Wait(0.6);
    EXPECT_EQ(Vec3(mGroup->Alpha(), mBackdrop->Alpha(), mNode->LocalScale().x), Vec3(1, 0.5f, 2));

    bool isDone = false;
    mPopup->Hide({kUnowned, [&] { isDone = true; }}, 1);
    Wait(1.15);
    // Hide's delay of 1 and the opening delay of 0.2 add up for the node, which keeps its scale
    // until 1.2 seconds, while both fades are already over.
    EXPECT_EQ(Vec3(mGroup->Alpha(), mBackdrop->Alpha(), mNode->LocalScale().x), Vec3(0, 0, 2));
    Wait(0.3);
    // Until the node has finished shrinking, the popup still counts as shown and the callback has
    // not run.
    EXPECT_FALSE(isDone || PopPanelShowCount::NoShowPopPanel());
    Wait(0.1);
    EXPECT_TRUE(isDone && PopPanelShowCount::NoShowPopPanel());
    EXPECT_FALSE(mPopup);
}

TEST_F(PopupTest, APlainFadeNeedsOnlyTheBackdrop)
{
    // Without its node the panel can't scale; it logs this and still shows the backdrop.
    mNode->DestroyImmediately();
    mPopup->doPanelClickedAction(PopupPanel::ShowAction::eFadeAndScale, true, 0);
    EXPECT_THAT(Log().messages, Contains("Popup Miss Gameobject : Node!"));
    EXPECT_THAT(Log().messages, Contains("Popup NO Canvas, Change to Image And Node Model ..."));
    EXPECT_EQ(mBackdrop->Alpha(), 1);

    // The plain fade takes the backdrop out in about half a second and then destroys the popup.
    EXPECT_FALSE(mPopup->doPanelClickedAction(PopupPanel::ShowAction::eNormalFade, true, 0));
    Wait(0.45);
    EXPECT_LT(mBackdrop->Alpha(), 0.1f);
    Wait(0.1);
    EXPECT_FALSE(mPopup);
}

TEST_F(PopupTest, DelaysThatAreNoNumbersStopNoFrame)
{
    for (const float delay : {kNaN, kInfinity, -kInfinity})
    {
        // Each call gets a fresh clone, so no earlier delay or animation affects it.
        mPopup->Object().Clone(mCanvas.Get()).Get<PopupPanel>().doPanelClickedAction({}, true, delay);
        mPopup->Object().Clone(mCanvas.Get()).Get<PopupPanel>().Hide({}, delay);
        Step(3);
    }
}

} // namespace
} // namespace larkspur
