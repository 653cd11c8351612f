// The art viewer (scene "ViewerScene"): a heroine and a room as the tables describe them, chosen by their keys, with
// any item of the tables to try in each slot.
#pragma once

#include "devtools/ViewSlotButtons.h"
#include "engine/ui/InputField.h"
#include "home_content/Character.h"
#include "home_content/RoomController.h"

namespace larkspur
{

class ViewController : public Component
{
public:
    // Empty outside the viewer's scene.
    static Handle<ViewController> Instance() { return RunState<Handle<ViewController>>(); }

    Handle<Character> mCharacter_Player;
    Handle<RoomController> mRoom_Player;
    Handle<InputField> InputField_Player;
    Handle<InputField> InputField_Room;
    // By the slot's name. A slot that no row of the table fills has no button.
    std::map<std::string, Handle<ViewDressUpButton>, std::less<>> ViewDressUpDic;
    std::map<std::string, Handle<ViewDecorateButton>, std::less<>> ViewDecorateDic;

    // These two build from the typed keys, and throw when one has no row.
    void AddPlayer();
    void DecorateRoom();
    // These two make the slots' buttons.
    void InitDressUpInfo();
    void InitDecorateInfo();
    void CreateDressUpViewButton(std::string_view slotName, const RowList<DressUpTemplate>& rows);
    void CreateDecorateViewButton(std::string_view slotName, const RowList<DecorateTemplate>& rows);
    // These two make the buttons tell what is worn, and what stands in the room.
    void CheckDressUpButtonStatus();
    void CheckDecorateButtonStatus();
    // `pos` is "x,y". Without a path or a position nothing is shown.
    void CreatCharacterEffect(std::string_view path, std::string_view pos);
    void CreatRoomEffect(std::string_view path, std::string_view pos);

    void OnClickRoom();
    void OnClickPlayer();
    void OnClickHideShowPlayer();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void DressPlayer();
    // Dressing her shows her too, so the button goes by her object.
    void ShowPlayerStatus();

    Handle<Button> Button_Room;
    Handle<Button> Button_Player;
    Handle<Button> Button_HideShowPlayer;
    Handle<GameObject> Trans_Player;
    Handle<ViewDressUpButton> ViewButtonDressUp_Model;
    Handle<ViewDecorateButton> ViewButtonDecorate_Model;
    Handle<Text> Text_Status;
    bool isHide = false;
};

} // namespace larkspur
