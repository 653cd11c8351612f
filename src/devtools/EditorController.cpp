/*
 * Turns the editor's buttons and keys into calls on the layers. OnCreate publishes the first
 * editor as the instance, OnStart binds the controls and fills in the figures, and OnUpdate polls
 * the keys. The rectangle's sides and the preview's kinds live in their labels, so the handlers
 * read the number back from the text, change it and write it again. The kinds to save are kept in
 * TotalTypeNumber, yet shown in the same label as the preview's.
 */
#include "devtools/EditorController.h"

#include "board/rules/SlotBar.h"
#include "core/GameManager.h"
#include "core/widgets/Counters.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace larkspur
{
namespace
{

constexpr int kFirstRectangleSide = 7;
constexpr Key kLayerKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                              Key::Digit5, Key::Digit6, Key::Digit7};

// The lowest digit wins when several are held: with 3 and 5 down it gives 3. Layers count from 1,
// so 0 matches none of them.
int HeldLayerKey()
{
    for (int index = 0; index < std::ssize(kLayerKeys); ++index)
        if (Input::IsKeyHeld(kLayerKeys[index]))
            return index + 1;
    return 0;
}

} // namespace

void EditorController::Describe(Fields& fields)
{
    fields("Rect_BgScale", Rect_BgScale);
    fields("Rect_PointScale", Rect_PointScale);
    fields("Text_Scale_X", Text_Scale_X);
    fields("Text_Scale_Y", Text_Scale_Y);
    fields("Text_Size", Text_Size);
    fields("Text_TypeNumber", Text_TypeNumber);
    fields("Text_Show", Text_Show);
    fields("Text_Status", Text_Status);
    fields("Obj_Text", Obj_Text);
    fields("Obj_Mask", Obj_Mask);
    fields("TransLayerList", TransLayerList);
    fields("LayerButtonList", LayerButtonList);
    fields("Item_Model", Item_Model);
}

void EditorController::OnCreate()
{
    if (!Instance())
        RunState<Handle<EditorController>>() = this;
    Obj_Text->SetActive(true);
    ShowCalculTotalIcon();
    ShowNumber(*Text_TypeNumber, TotalTypeNumber);
}

void EditorController::OnStart()
{
    BindLayerControls();
    BindFigures();
    Bind("Button_ReBuild", [this] { OnClickReBuild(); });
    Bind("Button_Save", [this] { OnClickSave(); });
    Bind("Button_Undo", [] { LogInfo("撤销"); });
    Bind("Button_Cheating", [] { LogInfo("提示"); });
    Bind("Button_Loading", [] { LogInfo("加载"); });
    Bind("Button_Delete", [] { LogInfo("删除"); });

    // AddLayer shows a layer's button again, so a layer built before this loop would lose its
    // button.
    for (const Handle<LayerButton>& button : LayerButtonList)
        button->Object().SetActive(false);
    ShowNumber(*Text_Scale_X, kFirstRectangleSide);
    ShowNumber(*Text_Scale_Y, kFirstRectangleSide);
    ShowNumber(*Text_Size, Hub().SCALE_TILE);
}

void EditorController::OnUpdate()
{
    ChangeSymbol = Input::IsKeyHeld(Key::LeftCtrl);
    SelectLayerNumber = HeldLayerKey();
    // Walks through all layers, not just the chosen one, so that a layer's empty cells vanish
    // again once its key is released.
    for (const auto& [layer, cells] : AllIconInfoDic)
        for (const Handle<EditorItemIcon>& cell : cells)
        {
            if (layer == SelectLayerNumber)
                cell->ShowEmptyIcon();
            else
                cell->HideEmptyIcon();
        }
}

GameObject& EditorController::Control(std::string_view name) const
{
    return *Handle<GameObject>(Object().FindDescendant(name));
}

void EditorController::Bind(std::string_view control, std::function<void()> action)
{
    Control(control).Get<Button>().onClick.Add(this, [this, action = std::move(action)] {
        // Cleared before the action, so that an old message goes but one that the action itself
        // sends through Refuse stays.
        Text_Status->SetText("");
        action();
    });
}

void EditorController::BindLayerControls()
{
    Bind("Button_CreateLayer", [this] {
        LogInfo("创建指定数量图层");
        CreateLayer(false);
    });
    Bind("Button_CreateEmptyLayer", [this] {
        LogInfo("创建满图层");
        CreateLayer(true);
    });
    Bind("Button_DeleteLayer", [this] {
        if (TotalLayer > 0)
            LogInfo("删除图层");
        DeleteLayer();
    });

    // The layer is read at the click, so its digit key must be held then; without one it is 0 and
    // MoveLayer does nothing.
    Bind("Button_UP", [this] {
        const bool exists = AllIconInfoDic.contains(SelectLayerNumber);
        LogInfo("上移动SelectLayerNumber:{}  {}", SelectLayerNumber, TrueOrFalse(exists));
        MoveLayer(SelectLayerNumber, {0, 1});
    });
    Bind("Button_Down", [this] { MoveLayer(SelectLayerNumber, {0, -1}); });
    Bind("Button_Left", [this] { MoveLayer(SelectLayerNumber, {-1, 0}); });
    Bind("Button_Right", [this] { MoveLayer(SelectLayerNumber, {1, 0}); });

    Bind("Button_OffsetX", [this] { FlipShift({.XBool = true}); });
    Bind("Button_OffsetY", [this] { FlipShift({.YBool = true}); });
    // The shifts were applied and recorded at each flip, so this only puts the controls away.
    Bind("Button_OffsetSave", [this] {
        ShowOffsetControls(false);
        LogInfo("TotalLayer{}_VedezeVevaData.LayerInfoList{}", TotalLayer, _VedezeVevaData.LayerInfoList.size());
    });
}

void EditorController::BindFigures()
{
    // Plus stops at the grid's side as it is at the click, minus at 0. Shrinking the grid later
    // leaves the figures alone: 7 stays 7 when the side drops to 6, and CreateLayer then refuses
    // it.
    const auto bindRectangleSide = [this](std::string_view add, std::string_view minus, Handle<Text> figure) {
        Bind(add, [figure] {
            if (FigureOf(*figure) < Hub().SCALE_TILE)
                ShowNumber(*figure, FigureOf(*figure) + 1);
        });
        Bind(minus, [figure] { ShowNumber(*figure, std::max(FigureOf(*figure) - 1, 0)); });
    };
    bindRectangleSide("Button_AddX", "Button_MinusX", Text_Scale_X);
    bindRectangleSide("Button_AddY", "Button_MinusY", Text_Scale_Y);

    Bind("Button_AddSize", [this] { ChangeSize(1); });
    Bind("Button_MinusSize", [this] { ChangeSize(-1); });
    Bind("Button_TypeAdd", [this] { OnClickTypeAdd(); });
    Bind("Button_TypeMinus", [this] { OnClickTypeMinus(); });
    Bind("Button_Add", [this] { OnClickAdd(); });
    Bind("Button_Minus", [this] { OnClickMinus(); });
}

int EditorController::FigureOf(const Text& text)
{
    return ParseField<int>(text.GetText());
}

void EditorController::ChangeSize(int step)
{
    Hub().SCALE_TILE = std::max(FigureOf(*Text_Size) + step, 0);
    ShowNumber(*Text_Size, Hub().SCALE_TILE);
}

// With 9 set cells the figure rises to 3 and stops, since 3 * 3 is not below 9. TotalTypeNumber
// stays as it is, so a successful OnClickAdd overwrites this figure with its own count.
void EditorController::OnClickTypeAdd()
{
    const int kinds = FigureOf(*Text_TypeNumber);
    if (rules::kTriple * kinds < ShowCalculTotalIcon())
        ShowNumber(*Text_TypeNumber, kinds + 1);
}

void EditorController::OnClickTypeMinus()
{
    ShowNumber(*Text_TypeNumber, std::max(FigureOf(*Text_TypeNumber) - 1, 1));
}

void EditorController::OnClickAdd()
{
    if (HasSpareTriple())
        ShowNumber(*Text_TypeNumber, ++TotalTypeNumber);
    else
        Refuse("数量不是3的倍数或者配置的图片种类过大无法使用所有图片",
               "Another kind needs a multiple of 3 tiles, and a triple for each kind.");
}

void EditorController::OnClickMinus()
{
    if (TotalTypeNumber > 1)
        ShowNumber(*Text_TypeNumber, --TotalTypeNumber);
}

// With 12 set cells and 3 kinds there is room for a fourth, as 3 < 12 / 3; at 4 kinds there is
// none. With 10 cells the remainder of 1 rules it out.
bool EditorController::HasSpareTriple()
{
    const int count = ShowCalculTotalIcon();
    return count > 0 && count % rules::kTriple == 0 && TotalTypeNumber < count / rules::kTriple;
}

void EditorController::ShowOffsetControls(bool shown)
{
    for (const char* name : {"Button_OffsetX", "Button_OffsetY", "Button_OffsetSave"})
        Control(name).SetActive(shown);
    Obj_Mask->SetActive(shown);
}

void EditorController::ShowSizeControls(bool shown)
{
    // Switches the button's parent, and with it everything else in that group.
    Control("Button_AddSize").Parent()->SetActive(shown);
}

void EditorController::Refuse(std::string_view error, std::string_view advice)
{
    LogError("{}", error);
    Text_Status->SetText(advice);
}

} // namespace larkspur
