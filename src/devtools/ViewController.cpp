/*
 * Runs the viewer scene: it creates the figure, decorates the room and makes one button per table
 * slot. Typed keys go through a table check to DressPlayer or DecorateRoom, which build the figure
 * or the room anew. The slot buttons work the other way: they reach this controller through
 * Instance(), change the figure or room themselves, then call the Check methods. Those read the
 * final lists back, so the buttons follow what the figure and room report rather than what was
 * clicked.
 */
#include "devtools/ViewController.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/effects/AutoDestory.h"
#include "data/RequireRow.h"
#include "devtools/Colors.h"
#include "engine/scene/Fields.h"

namespace larkspur
{
namespace
{

constexpr float kEffectSeconds = 5;

// In the order of the slots' values, and each slot's rows in table order.
template <class Row, class Slot>
std::map<Slot, RowList<Row>> RowsBySlot(Slot Row::*slot)
{
    std::map<Slot, RowList<Row>> rows;
    // The entry for a slot is made by its first row, so a slot without rows does not appear in the
    // map at all.
    for (const auto& [key, row] : Row::Dic())
        rows[row->*slot].push_back(row);
    return rows;
}

// Puts the copy beside its model, under the same parent. It is switched on explicitly, so the
// model itself may stay hidden in the scene.
template <class SlotButton>
SlotButton& AddCopyOf(const SlotButton& model)
{
    GameObject& copy = model.Object().Clone(model.Object().Parent());
    copy.SetActive(true);
    return copy.Get<SlotButton>();
}

// An item whose slot has no button is passed over.
template <class Row, class Slot, class Buttons>
void ShowItems(const std::vector<std::string>& keys, Slot Row::*slot, const Buttons& buttons)
{
    // Goes from key to row to slot name to button. When two keys share a slot, the later one is
    // what the button ends up showing.
    for (const std::string& key : keys)
        if (const auto button = buttons.find(EnumName(RequireRow<Row>(key).*slot)); button != buttons.end())
            button->second->SetButtonStatus(key, false);
}

void ShowEffect(std::string_view path, std::string_view pos, Handle<GameObject> parent)
{
    // A position of "10,-20" becomes (10, -20, 0) under the parent.
    if (!path.empty() && !pos.empty())
        SpawnEffect(path, parent, Vec3(ParseField<Vec2>(pos), 0), kEffectSeconds);
}

} // namespace

void ViewController::Describe(Fields& fields)
{
    fields("Button_Room", Button_Room);
    fields("Button_Player", Button_Player);
    fields("Button_HideShowPlayer", Button_HideShowPlayer);
    fields("Trans_Player", Trans_Player);
    fields("mRoom_Player", mRoom_Player);
    fields("InputField_Player", InputField_Player);
    fields("InputField_Room", InputField_Room);
    fields("ViewButtonDressUp_Model", ViewButtonDressUp_Model);
    fields("ViewButtonDecorate_Model", ViewButtonDecorate_Model);
    fields("Text_Status", Text_Status);
}

void ViewController::OnCreate()
{
    // The slot buttons find the figure and the room through this handle, so it has to be set
    // before any of them is initialised.
    RunState<Handle<ViewController>>() = this;
    Button_Room->onClick.Add(this, &ViewController::OnClickRoom);
    Button_Player->onClick.Add(this, &ViewController::OnClickPlayer);
    Button_HideShowPlayer->onClick.Add(this, &ViewController::OnClickHideShowPlayer);
    ShowPlayerStatus();
    Hub().difference = &GameManager::ChannelRow(App().appTag());
}

// The order matters. The keys are filled in before the figure and room read them, and both exist
// before the slot buttons, whose setup asks them for the slot's images. The Check calls come last,
// as they need the buttons and the final lists.
void ViewController::OnStart()
{
    InputField_Player->SetValue("Player01001");
    InputField_Room->SetValue("Room01001");
    AddPlayer();
    DecorateRoom();
    InitDressUpInfo();
    InitDecorateInfo();
    CheckDressUpButtonStatus();
    CheckDecorateButtonStatus();
}

// Meant to run once: a further call would create a second figure and point the handle at it. To
// change the look of the present one, use DressPlayer.
void ViewController::AddPlayer()
{
    mCharacter_Player = KavoUtils::Instantiate("UI/Prefabs/Character", Trans_Player, Vec3(0)).Get<Character>();
    DressPlayer();
}

void ViewController::DressPlayer()
{
    // InitCharacter takes no key itself, so the one to view is stored on the figure beforehand.
    mCharacter_Player->ViewedKey = InputField_Player->Value();
    mCharacter_Player->InitCharacter(true);
    ShowPlayerStatus();
}

void ViewController::DecorateRoom()
{
    mRoom_Player->ViewedKey = InputField_Room->Value();
    mRoom_Player->InitRoom(true);
}

void ViewController::InitDressUpInfo()
{
    for (const auto& [slot, rows] : RowsBySlot(&DressUpTemplate::DressUpType))
        if (ViewDressUpButton::Captions().contains(slot))
            CreateDressUpViewButton(EnumName(slot), rows);
}

void ViewController::InitDecorateInfo()
{
    for (const auto& [slot, rows] : RowsBySlot(&DecorateTemplate::DecorateType))
        if (ViewDecorateButton::Captions().contains(slot))
            CreateDecorateViewButton(EnumName(slot), rows);
}

void ViewController::CreateDressUpViewButton(std::string_view slotName, const RowList<DressUpTemplate>& rows)
{
    ViewDressUpButton& button = AddCopyOf(*ViewButtonDressUp_Model);
    button.InitDressUpInfo(slotName, rows);
    ViewDressUpDic.emplace(slotName, button);
}

void ViewController::CreateDecorateViewButton(std::string_view slotName, const RowList<DecorateTemplate>& rows)
{
    ViewDecorateButton& button = AddCopyOf(*ViewButtonDecorate_Model);
    button.InitDecorateInfo(slotName, rows);
    ViewDecorateDic.emplace(slotName, button);
}

void ViewController::CheckDressUpButtonStatus()
{
    // The list below names only worn items, so a slot just emptied would keep its old name and
    // green colour without this reset.
    for (const auto& [slot, button] : ViewDressUpDic)
        button->SetButtonStatus("", false);
    ShowItems(mCharacter_Player->FinalWearClothesList, &DressUpTemplate::DressUpType, ViewDressUpDic);
    ShowPlayerStatus();
}

// Does not reset the buttons first, unlike the clothes: a slot missing from the list keeps what
// its button showed before.
void ViewController::CheckDecorateButtonStatus()
{
    ShowItems(mRoom_Player->FinalRoomDecorateList, &DecorateTemplate::DecorateType, ViewDecorateDic);
}

void ViewController::CreatCharacterEffect(std::string_view path, std::string_view pos)
{
    ShowEffect(path, pos, mCharacter_Player->Trans_EffectFront);
}

void ViewController::CreatRoomEffect(std::string_view path, std::string_view pos)
{
    ShowEffect(path, pos, mRoom_Player->Trans_EffectFront);
}

void ViewController::OnClickRoom()
{
    // DecorateRoom throws for a key without a row, so the key is looked up first and the room
    // stays as it is when the lookup fails.
    const bool exists = RoomTemplate::Tem(InputField_Room->Value()) != nullptr;
    Text_Status->SetText(exists ? "" : "RoomTemplate has no such key.");
    if (exists)
        DecorateRoom();
    else
        LogError("填写的RoomKey有错误或者不存在");
}

void ViewController::OnClickPlayer()
{
    const bool exists = NpcTemplate::Tem(InputField_Player->Value()) != nullptr;
    Text_Status->SetText(exists ? "" : "NpcTemplate has no such key.");
    if (exists)
        DressPlayer();
    else
        LogError("填写的NPCKey有错误或者不存在");
}

void ViewController::OnClickHideShowPlayer()
{
    // isHide is still the state before the click: true shows her again, false hides her.
    // ShowPlayerStatus then reads the new state back.
    mCharacter_Player->Object().SetActive(isHide);
    ShowPlayerStatus();
}

void ViewController::ShowPlayerStatus()
{
    // Read from the object instead of being toggled. Before AddPlayer there is no figure, which
    // counts as not hidden and gives a green button.
    isHide = mCharacter_Player && !mCharacter_Player->Object().IsActiveSelf();
    Button_HideShowPlayer->Object().Get<Image>().SetColor(isHide ? colors::kRed : colors::kGreen);
}

} // namespace larkspur
