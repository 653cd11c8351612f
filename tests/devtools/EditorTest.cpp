/*
 * Clicks through the level editor as a designer would and checks the stack it builds, its preview
 * and the record it saves. The fixture opens the editor scene; its helpers turn a wanted figure,
 * layer or cell into clicks on named buttons, and results are read from labels, from cells or from
 * the JSON that saving writes to the log. One test goes on to play the saved layout in the game
 * scene, which ties the preview's positions and covering to those of the real board.
 */
#include "board/GameScene.h"
#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "devtools/Colors.h"
#include "devtools/EditorController.h"
#include "devtools/ToolTest.h"
#include "harness/TrialLevel.h"

#include <glm/geometric.hpp>

namespace larkspur
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class EditorTest : public ToolTest
{
protected:
    void SetUp() override { OpenTool("EditorScene"); }

    static EditorController& Editor() { return *EditorController::Instance(); }
    // The coordinates are joined without a separator: layer 2, x 5, y 4 gives Cells2/Item54.
    static std::string CellName(int layer, int x, int y) { return fmt::format("Cells{}/Item{}{}", layer, x, y); }
    EditorItemIcon& Cell(int layer, int x, int y) const { return Get(CellName(layer, x, y)).Get<EditorItemIcon>(); }

    void SetFigure(std::string_view figure, std::string_view axis, int value)
    {
        // A click changes the figure by one, so going from 7 to 5 takes two clicks on Minus, and
        // an equal figure takes none.
        const int step = value - std::stoi(TextOf(figure));
        Click(fmt::format("Button_{}{}", step > 0 ? "Add" : "Minus", axis), std::abs(step));
    }

    // Presses those nudge buttons when asked about the stacking shift.
    void AddLayer(int rows, int columns, std::initializer_list<const char*> nudges = {})
    {
        SetFigure("Text_Scale_X", "X", rows);
        SetFigure("Text_Scale_Y", "Y", columns);
        Click("Button_CreateLayer");
        for (const char* nudge : nudges)
            Click(nudge);
        // The first layer raises no question about a shift; from the second on the mask has to be
        // closed by saving it.
        if (IsShown("Obj_Mask"))
            Click("Button_OffsetSave");
    }

    void ClickHolding(Key key, std::string_view name)
    {
        // Released straight after the click, or the key would still be held during the clicks that
        // follow.
        SetKey(key, true);
        Click(name);
        SetKey(key, false);
    }

    // Three layers of 21 tiles in all, moved and nudged.
    void BuildStack()
    {
        SetFigure("Text_Size", "Size", 5);
        AddLayer(3, 5);
        // The layer fills x 1 to 5 and y 1 to 3. Ctrl switches a cell: 5,5 is outside and is
        // added, 4,1 is inside and is removed, so 15 tiles remain. With 4 and then 2 more the
        // stack has 21, or seven triples.
        ClickHolding(Key::LeftCtrl, CellName(1, 5, 5));
        ClickHolding(Key::LeftCtrl, CellName(1, 4, 1));
        AddLayer(2, 2, {"Button_OffsetX", "Button_OffsetY"});
        ClickHolding(Key::Digit2, "Button_Right");
        ClickHolding(Key::Digit2, "Button_UP");
        AddLayer(0, 0, {"Button_OffsetY"});
        ClickHolding(Key::LeftCtrl, CellName(3, 2, 2));
        ClickHolding(Key::LeftCtrl, CellName(3, 5, 3));
        ClickHolding(Key::Digit3, "Button_Down");
    }

    std::string SavedJson()
    {
        Click("Button_Save");
        // Relies on the save logging its JSON last.
        return Log().messages.back();
    }
};

TEST_F(EditorTest, ALayoutClickedTogetherIsPlayedWithTheSamePlacesAndCovering)
{
    struct Tile
    {
        Vec2 position; // from the first tile
        bool isFree;
    };
    BuildStack();
    Click("Button_ReBuild");
    std::map<std::array<int, 3>, Tile> previewed;
    // Positions are taken relative to cell 1,1 of the bottom layer, so the two scenes need not
    // place the stack at the same spot.
    const Vec3 firstCell = Cell(1, 1, 1).Object().LocalPosition();
    for (const EditorItemIcon* cell : Get("Rect_PointScale").FindAllInTree<EditorItemIcon>(Search::ActiveOnly))
        previewed[{cell->Layer, cell->X, cell->Y}] = {cell->Object().LocalPosition() - firstCell,
                                                      cell->Button_Select->IsEnabled()};
    // Eleven of the bottom layer are covered, and two of the middle one.
    EXPECT_EQ(std::ranges::count_if(previewed, [](const auto& entry) { return !entry.second.isFree; }), 13);

    // With a single kind any three tiles match, so the order of the taps further down does not
    // matter.
    const TrialLevel level{.layout = VedezeVevaData::FromJson(SavedJson(), "log").value(), .kinds = 1};
    Launch({.scene = "GameScene"});
    Step();
    PlayerData::Instance().SetShowLevel();
    level.Install();
    ASSERT_TRUE(WaitForScene("GameScene"));
    GameScene& board = *GameScene::Instance();
    ASSERT_TRUE(WaitUntil([&] { return board.IsGameStart; }));

    ASSERT_EQ(board.BoardTiles().size(), previewed.size());
    // Tiles are listed by falling y, then rising x. The lowest row has lost x 4 and holds four
    // tiles, so the fourth from the end, index 11 of 15, is the one at 1,1.
    const GameObject& firstTile = *board.AllIconInfoDic.at(1).at(board.AllIconInfoDic.at(1).size() - 4)->OriginParent;
    for (const Handle<ItemIconView>& tile : board.BoardTiles())
    {
        SCOPED_TRACE(tile->Object().Path());
        const Tile& expected = previewed.at({tile->Layer, tile->Data.X, tile->Data.Y});
        EXPECT_LT(glm::distance(Vec2(firstTile.WorldToLocal(tile->Object().Position())), expected.position), 0.1f);
        EXPECT_EQ(IsTappable(tile->Object()), expected.isFree);
    }
    // One tap for each of the 21 tiles, which is enough only if the last tile in the list is free
    // every time.
    for (int taps = 0; taps < 21 && !board.IsGameOver; ++taps)
    {
        Tap(board.BoardTiles().back()->Object());
        Wait(0.5);
    }
    EXPECT_TRUE(WaitUntil([&] { return IsShown("UIWin"); }));
}

TEST_F(EditorTest, TheSaveWritesTheWholeRecord)
{
    SetFigure("Text_Size", "Size", 3);
    AddLayer(2, 2);
    AddLayer(1, 2, {"Button_OffsetX", "Button_OffsetY", "Button_OffsetY"});
    ClickHolding(Key::Digit2, "Button_Left");
    // Saved once in advance, because a second save must give the same record and not append its
    // layers again.
    SavedJson();

    // Ids run on across the layers. Pressing Button_OffsetY twice cancels it, so the second layer
    // is shifted in x alone, and Button_Left gives the -1.
    const VedezeVevaData expected{
        2,
        1,
        756,
        3,
        108 + 54 + 13,
        108,
        {{0, 0, 0, 0, {{0, 1, 2}, {1, 2, 2}, {2, 1, 1}, {3, 2, 1}}}, {-1, 0, 1, 0, {{4, 1, 1}, {5, 2, 1}}}}};
    EXPECT_EQ(SavedJson(), expected.ToJson());
    EXPECT_THAT(Log().messages, Contains("保存XTrueYFalse"));
    EXPECT_THAT(Log().messages, Contains("175****108"));
}

TEST_F(EditorTest, TheSaveNeedsWholeTriplesAndMoreOfThemThanKinds)
{
    const auto expectRefusal = [this] {
        Click("Button_Save");
        ExpectError("原件数量不是3的倍数或者配置种类过多无法生成");
        EXPECT_TRUE(Editor()._VedezeVevaData.LayerInfoList.empty());
    };
    expectRefusal();
    // Seven tiles are no whole triples. Without the one at 7,1 six remain, which makes two
    // triples.
    AddLayer(1, 7);
    expectRefusal();

    ClickHolding(Key::LeftCtrl, CellName(1, 7, 1));
    // The first click raises the kinds from 1 to 2; the second is refused, as two triples cannot
    // show three kinds. Saving is stricter and refuses even 2 kinds for 2 triples.
    Click("Button_Add", 2);
    ExpectError("数量不是3的倍数或者配置的图片种类过大无法使用所有图片");
    EXPECT_EQ(TextOf("Text_TypeNumber"), "2");
    expectRefusal();

    Click("Button_Minus", 2);
    Click("Button_TypeAdd"); // only the preview's
    Click("Button_Save");
    EXPECT_EQ(Editor()._VedezeVevaData.TotalTypeNumber, 1);
}

TEST_F(EditorTest, CellsSwitchOnlyUnderCtrlAndShowUnderTheirDigit)
{
    AddLayer(3, 5);
    EXPECT_EQ(TextOf("Layer1"), "层级1:15");
    EXPECT_TRUE(Cell(1, 5, 3).IsSetIcon);
    EXPECT_EQ(Vec2(Cell(1, 4, 4).Object().LocalPosition()), Vec2(-6.5f, 6.5f));
    Click(CellName(1, 3, 5));
    EXPECT_FALSE(Cell(1, 3, 5).IsSetIcon);
    ClickHolding(Key::LeftCtrl, CellName(1, 3, 5));
    EXPECT_EQ(TextOf("Layer1"), "层级1:16");

    AddLayer(0, 0);
    SetKey(Key::Digit2, true);
    EXPECT_EQ(Cell(2, 7, 7).Image_Icon->Color(), colors::kYellow.WithAlpha(0.2f));
    SetKey(Key::Digit1, true); // the lower digit wins
    Step();
    EXPECT_EQ(Cell(1, 7, 7).Image_Icon->Alpha(), 0.2f);
    EXPECT_EQ(Cell(2, 7, 7).Image_Icon->Alpha(), 0);
    EXPECT_EQ(Get("Layer1").Get<Image>().Color(), colors::kRed);
    SetKey(Key::Digit1, false);
    SetKey(Key::Digit2, false);

    Click("Button_UP");
    EXPECT_EQ(Log().messages.back(), "上移动SelectLayerNumber:0  False");
    Click("Layer1");
    EXPECT_FALSE(IsShown(CellName(1, 1, 1)));
    ClickHolding(Key::LeftCtrl, CellName(2, 1, 1));
    // 16 in the first layer, still counted while hidden, and 1 in the second.
    EXPECT_EQ(TextOf("Text_Show"), "原件数量:  17");
}

TEST_F(EditorTest, TheStackIsLimitedByTheGridAndBySevenSlots)
{
    // A side of 9 runs into the seven slots, a side of 2 into the grid's own limit of two layers.
    for (const auto& [side, most] : {std::pair(9, 7), {2, 2}})
    {
        SetFigure("Text_Size", "Size", side);
        for (int layer = 1; layer <= most + 1; ++layer)
        {
            Click("Button_CreateEmptyLayer");
            EXPECT_EQ(IsShown("Obj_Mask"), layer > 1 && layer <= most);
            if (IsShown("Obj_Mask"))
                Click("Button_OffsetSave");
        }
        EXPECT_EQ(DropErrors("层级已满不能创建"), 1u);
        // In spite of its name the button fills the grid: 9 x 9 x 7 = 567 tiles, then 2 x 2 x 2 =
        // 8.
        EXPECT_EQ(Editor().ShowCalculTotalIcon(), side * side * most);
        EXPECT_FLOAT_EQ(Get("Rect_PointScale").LocalScale().x, std::min(1.0f, 7.0f / side));
        EXPECT_FALSE(IsShown("Button_MinusSize"));
        // Button_MinusSize is hidden while there are layers, so the stack must go before the next
        // side is set. The surplus click finds nothing to delete.
        Click("Button_DeleteLayer", most + 1);
    }
    // The figures still say 7 by 7, which does not fit a grid with a side of 2.
    Click("Button_CreateLayer");
    ExpectError("数据有错x:7y:7");
    EXPECT_EQ(Editor().TotalLayer, 0);
}

TEST_F(EditorTest, ThePreviewDealsRunsOfThreeAndFreesWhatIsNoLongerCovered)
{
    AddLayer(2, 3);
    AddLayer(1, 3);
    // Nine tiles are three triples, so five clicks stop at 3 kinds. With 2 kinds the runs go 1, 2,
    // 1: six tiles of the first picture and three of the second.
    Click("Button_TypeAdd", 5);
    EXPECT_EQ(TextOf("Text_TypeNumber"), "3");
    Click("Button_TypeMinus");
    Click("Button_ReBuild");

    std::map<std::string, int> pictures;
    for (const ObjectView& view : Tree())
        if (view.name == "Kind")
            ++pictures[view.sprite.value_or("")];
    EXPECT_THAT(pictures, ElementsAre(Pair("BaseIcon_1", 6), Pair("BaseIcon_2", 3)));
    EXPECT_EQ(Cell(1, 1, 1).Image_Icon->Color(), colors::kGray);

    Click("Layer2");
    Click("Button_DeleteLayer");
    Click("Button_ReBuild");
    EXPECT_TRUE(IsTappable(CellName(1, 1, 1)));
    AddLayer(1, 1);
    Click("Layer2"); // its button has forgotten that the old layer was hidden
    EXPECT_FALSE(IsShown(CellName(2, 1, 1)));
}

TEST_F(EditorTest, ARestoredLayoutSavesAsItWas)
{
    BuildStack();
    Click("Button_Add");
    const std::string json = SavedJson();
    // Restoring is refused while the stack still has layers.
    EXPECT_THROW(Editor().RestoreData(), std::logic_error);
    Editor().ClearAll();
    Step();
    // Changes the kinds and the size, so that equal JSON shows both were restored.
    Click("Button_Minus");
    SetFigure("Text_Size", "Size", 8);

    Editor().RestoreData();
    EXPECT_EQ(TextOf("Layer3"), "层级3:2");
    EXPECT_EQ(SavedJson(), json);
}

} // namespace
} // namespace larkspur
