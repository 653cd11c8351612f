// The redo side bar. It lists the chapter's finished decoration, clothes and make-up tasks, whose picks can be changed.
#pragma once

#include "core/Cached.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class TaskDecorateDressUpItem;
struct TaskTemplate;

class DecorateDressUpCtrl : public Component
{
public:
    using TaskList = std::vector<const TaskTemplate*>;
    using ItemList = std::vector<Handle<TaskDecorateDressUpItem>>;

    // Empty until it has been created in this visit of the home.
    static Handle<DecorateDressUpCtrl> Instance() { return RunState<Handle<DecorateDressUpCtrl>>(); }
    static DecorateDressUpCtrl& Create();

    // Builds the three lists anew from the save.
    void UpdateInfo();
    void ShowDecorate();
    // On the clothes tab, unless that is empty.
    void ShowDressUp();
    void ShowCloth();
    void ShowMakeUp();
    void UI_In();
    void UI_Out();
    void ResetChooseStatus();

    TaskList DecorateTaskList;
    TaskList MakeUpTaskList;
    TaskList ClothesTaskList;
    ItemList DecorateItemList;
    ItemList MakeUpItemList;
    ItemList ClothesItemList;
    float MoveTime = 0.2f;

private:
    void Init();
    void OnClickCloth() { ShowCloth(); }
    void OnClickFace() { ShowMakeUp(); }
    void OnClickReturn();
    void ShowView(bool wear);
    void ShowTab(bool clothes);
    void Slide(bool in);

    Cached<GameObject> ccDecorateShow{this, "DecorateShow"};
    Cached<GameObject> ccDressUpShow{this, "DressUpShow"};
    Cached<GameObject> ccDecorateShowGroup{this, "DecorateShowGroup"};
    Cached<GameObject> ccMakeUpShowGroup{this, "MakeUpShowGroup"};
    Cached<GameObject> ccClothShowGroup{this, "ClothShowGroup"};
    Cached<GameObject> ccDecorateTaskItem{this, "DecorateTaskItem"};
    Cached<GameObject> ccMakeUpTaskItem{this, "MakeUpTaskItem"};
    Cached<GameObject> ccClothTaskItem{this, "ClothTaskItem"};
    Cached<GameObject> ccTaskClothScrollView{this, "TaskClothScrollView"};
    Cached<GameObject> ccTaskMakeUpScrollView{this, "TaskMakeUpScrollView"};
    Cached<GameObject> ccButton{this, "Button"}; // the tab bar
    Cached<Button> ccButtonClothing_Button{this, "ButtonClothing"};
    Cached<Button> ccButtonFace_Button{this, "ButtonFace"};
    Cached<Image> ccButtonClothingImage_Image{this, "ButtonClothingImage"};
    Cached<Image> ccButtonFaceImage_Image{this, "ButtonFaceImage"};
    Cached<GameObject> ccButtonClothingOn{this, "ButtonClothingOn"};
    Cached<GameObject> ccButtonClothingOff{this, "ButtonClothingOff"};
    Cached<GameObject> ccButtonFaceOn{this, "ButtonFaceOn"};
    Cached<GameObject> ccButtonFaceOff{this, "ButtonFaceOff"};
    Cached<Button> ccDecorateDressReturn_Button{this, "DecorateDressReturn"};
};

} // namespace larkspur
