// The level editor (scene "EditorScene"): lays out the tile places of a level, layer by layer, previews their covering
// and a deal, and writes the layout to the log. The grid's side is the hub's SCALE_TILE.
#pragma once

#include "data/VedezeVevaData.h"
#include "devtools/EditorItemIcon.h"
#include "devtools/LayerButton.h"

#include <map>

namespace larkspur
{

class EditorController : public Component
{
public:
    using CellList = std::vector<Handle<EditorItemIcon>>;

    // Empty outside the editor's scene.
    static Handle<EditorController> Instance() { return RunState<Handle<EditorController>>(); }

    int TotalLayer = 0;
    // These three have an entry for each layer from 1 to TotalLayer.
    std::map<int, CellList> AllIconInfoDic; // every cell, set or empty, from the top left
    std::map<int, MYVector2> LayerOffsetDic;
    std::map<int, MYBool> LayerFixOffsetDic;
    std::vector<Handle<LayerButton>> LayerButtonList; // bottom first

    int SelectLayerNumber = 0; // the layer whose digit key is held; 0 for none
    bool ChangeSymbol = false; // Left Ctrl is held
    int TotalTypeNumber = 1;   // the kinds that the save writes
    VedezeVevaData _VedezeVevaData;

    // Controls and keys (EditorController.cpp)

    // The kinds of the preview.
    void OnClickTypeAdd();
    void OnClickTypeMinus();
    // The kinds that the save writes.
    void OnClickAdd();
    void OnClickMinus();
    void Describe(Fields& fields) override;

    // Layers and cells (EditorControllerLayers.cpp)

    // On top: a full one, or the rectangle that the two figures give.
    void CreateLayer(bool isFull);
    // The top one, if there is any.
    void DeleteLayer();
    void ClearAll();
    // Builds the layers of _VedezeVevaData. Throws when there are layers already, or the record has too many.
    void RestoreData();
    void ShowOrHideLayer(int layer, bool active);
    // The number of set cells, which it also shows.
    int ShowCalculTotalIcon();
    int GetLayerCount(int layer) const;
    // Fits the grid into the frame, and returns the offset that centres it there.
    Vec2 CalculateOffsetScale();

    // Preview and save (EditorControllerResults.cpp)

    void OnClickReBuild();
    void UpdateMaskStatus();
    // Covers those set cells of the layer `low` that lie under one of the layer `high`.
    void ChangeStatus(int high, int low);
    void SetIcons();
    void OnClickSave();
    // Fills _VedezeVevaData and logs it.
    void SaveData();
    // Reads the packaged layout of that name into _VedezeVevaData.
    void LoadData(std::string_view levelName);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static int FigureOf(const Text& text);
    static std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

    GameObject& Control(std::string_view name) const;
    void Bind(std::string_view control, std::function<void()> action);
    void BindLayerControls();
    void BindFigures();
    void ChangeSize(int step);
    // Whether the set cells make whole triples, and more of them than there are kinds to save.
    bool HasSpareTriple();
    void ShowOffsetControls(bool shown);
    void ShowSizeControls(bool shown);
    // Logs the error, and tells the designer on screen what to do about it.
    void Refuse(std::string_view error, std::string_view advice);

    void AddLayer(float halfWidth, const std::function<bool(int x, int y)>& isSet);
    void MoveLayer(int layer, MYVector2 halfCells);
    // Flips the top layer's stacking shift on those axes.
    void FlipShift(MYBool axes);
    void MoveCells(int layer, Vec2 distance);
    // Empty for a layer that does not exist.
    CellList SetCellsOf(int layer) const;
    // Top layer first.
    CellList AllSetCells() const;

    Handle<GameObject> Rect_BgScale;    // the square that the grid must fit
    Handle<GameObject> Rect_PointScale; // holds the grid
    Handle<Text> Text_Scale_X;          // the rows of a partial layer
    Handle<Text> Text_Scale_Y;          // and its columns
    Handle<Text> Text_Size;
    Handle<Text> Text_TypeNumber;
    Handle<Text> Text_Show;
    Handle<Text> Text_Status;
    Handle<GameObject> Obj_Text;
    Handle<GameObject> Obj_Mask;
    std::vector<Handle<GameObject>> TransLayerList; // bottom first
    Handle<EditorItemIcon> Item_Model;
    float MaxScaleX = 0; // the extent of the set cells' centres at the last save
    float MaxScaleY = 0;
};

} // namespace larkspur
