/*
 * Fills a slot's row and carries its choices to the figure or room. Setup sends the derived
 * class's slot and options through InitSlot, which also asks back for the slot's images through
 * the virtual SlotImages. A choice in the dropdown changes the figure or room, notes the images
 * now showing, and lets the viewer refresh the buttons through SetButtonStatus. The hide button
 * works only on those noted images, so the notes must be renewed after each change.
 */
#include "devtools/ViewSlotButtons.h"

#include "devtools/Colors.h"
#include "devtools/ViewController.h"
#include "engine/scene/Fields.h"

namespace larkspur
{
namespace
{

constexpr std::string_view kNoItem = "None";

// Usable only once ViewController::OnCreate has run, since the handle is dereferenced unchecked.
ViewController& Viewer()
{
    return *ViewController::Instance();
}

template <class Row>
std::vector<std::string> KeysOf(const RowList<Row>& rows)
{
    std::vector<std::string> keys;
    for (const Row* row : rows)
        keys.push_back(row->key);
    return keys;
}

} // namespace

void ViewSlotButton::Describe(Fields& fields)
{
    fields("Button_Click", Button_Click);
    fields("Text_ShowName", Text_ShowName);
    fields("Text_SlotName", Text_SlotName);
    fields("Dropdown_Item", Dropdown_Item);
}

void ViewSlotButton::OnStart()
{
    Button_Click->onClick.Add(this, &ViewSlotButton::OnClickButton);
    Dropdown_Item->onValueChanged.Add(this, &ViewSlotButton::OnClickDropDown);
}

// The derived class must set its slot value before calling this, because the last step reads it
// through SlotImages.
void ViewSlotButton::InitSlot(std::string_view slotName, std::string_view caption, std::vector<std::string> options)
{
    Object().SetName(std::string(slotName));
    HideStatus = false;
    Text_ShowName->SetText(caption);
    Text_SlotName->SetText(slotName);

    DropDownDic.clear();
    // "None", "A", "B" get 0, 1, 2. A repeated option keeps its first index, and the count still
    // moves on, so later ones match their place in the dropdown. This has to happen before the
    // options are moved away below.
    for (int index = 0; const std::string& option : options)
        DropDownDic.emplace(option, index++);
    Dropdown_Item->SetOptions(std::move(options));
    Dropdown_Item->Caption().SetText(kNoItem);
    SetHideOrShowObjList();
}

void ViewSlotButton::SetButtonStatus(std::string_view name, bool startdebug)
{
    if (startdebug)
        LogError("SetButtonStatus{}", name);
    const auto option = DropDownDic.find(name);
    // Set without notifying, since OnClickDropDown ends in a Check call that comes back here. An
    // empty or unknown name selects index 0.
    Dropdown_Item->SetValueWithoutNotify(option == DropDownDic.end() ? 0 : option->second);
    // Written after the value, as index 0 may be a real item: an empty decoration slot still has
    // to read "None".
    Dropdown_Item->Caption().SetText(name.empty() ? kNoItem : name);
    ButtonImage().SetColor(name.empty() ? colors::kWhite : colors::kGreen);
}

void ViewSlotButton::SetHideOrShowObjList()
{
    HideOrShowObjList = AddActiveObj(SlotImages());
}

std::vector<Handle<GameObject>> ViewSlotButton::AddActiveObj(const ImageList& images)
{
    std::vector<Handle<GameObject>> objects;
    for (const Handle<Image>& image : images)
        if (image->Object().IsActiveSelf())
            objects.emplace_back(image->Object());
    return objects;
}

void ViewSlotButton::OnClickButton()
{
    // The colour itself is the record of an empty slot, so white must stay reserved for that in
    // SetButtonStatus and SetShown.
    if (ButtonImage().Color() == colors::kWhite)
        return;
    HideStatus = !HideStatus;
    // A decoration that drops in was not yet showing when it was chosen.
    if (HideStatus)
        SetHideOrShowObjList();
    // When showing again, the list noted at hiding time is used. Noting anew at that point would
    // miss the hidden images, as only active ones are collected.
    SetShown(!HideStatus);
}

void ViewSlotButton::SetShown(bool shown)
{
    for (const Handle<GameObject>& object : HideOrShowObjList)
        object->SetActive(shown);
    ButtonImage().SetColor(shown ? colors::kGreen : colors::kRed);
}

const std::map<EnumDressUpType, std::string_view>& ViewDressUpButton::Captions()
{
    using enum EnumDressUpType;
    static const std::map<EnumDressUpType, std::string_view> captions = {
        {Bag, "包"},      {Dirtybody, "身体污渍"}, {Dirtydress, "脏裙"}, {Dirtyface, "脏脸"}, {Dress, "裙子"},
        {Earing, "耳环"}, {Eye, "眼睛"},           {Glasses, "眼镜"},    {Hair, "头发"},      {Hat, "帽子"},
        {Jacket, "夹克"}, {Mouth, "嘴巴"},         {Neck, "项链"},       {Pants, "裤子"},     {Shoes, "鞋"},
    };
    return captions;
}

void ViewDressUpButton::InitDressUpInfo(std::string_view slotName, RowList<DressUpTemplate> rows)
{
    DressUpList = std::move(rows);
    ClothesKey = slotName;
    // Turns the name back into the value it came from, so slotName must be spelled as EnumName
    // gives it. It is needed by the caption lookup and by SlotImages.
    EDUT = ParseField<EnumDressUpType>(slotName);
    std::vector<std::string> options = KeysOf(DressUpList);
    // Moves the rows up by one: row 0 is option 1, and index 0 means taking the item off.
    options.emplace(options.begin(), kNoItem);
    InitSlot(ClothesKey, Captions().at(EDUT), std::move(options));
}

ImageList ViewDressUpButton::SlotImages() const
{
    return Viewer().mCharacter_Player->ImagesOf(EDUT);
}

void ViewDressUpButton::OnClickDropDown(int index)
{
    Character& character = *Viewer().mCharacter_Player;
    if (index == 0)
    {
        character.TakeOffWear(EDUT);
        character.SetFinalWear();
    }
    else if (const DressUpTemplate* row = DressUpTemplate::Tem(ChosenKey()))
    {
        character.WearDressUpFunc(*row);
        character.SetFinalWear();
        // Noted after dressing, so that the hide button acts on the new item's images and not on
        // the old one's.
        SetHideOrShowObjList();
        Viewer().CreatCharacterEffect(row->EffectPath, row->EffectPos);
    }
    else
        LogError("CT is Null{}", ChosenKey());
    // Runs on each path, so after a failed lookup the dropdown goes back to what is really worn.
    Viewer().CheckDressUpButtonStatus();
}

const std::map<EnumDecorateType, std::string_view>& ViewDecorateButton::Captions()
{
    using enum EnumDecorateType;
    static const std::map<EnumDecorateType, std::string_view> captions = {
        {Bed, "床"},        {Carpet, "地毯"},   {Decorater, "装饰"}, {Floor, "地板"},    {Lamp, "灯具"},
        {Light, "灯"},      {Paper, "墙纸"},    {Pedal, "床踏"},     {Sofa, "沙发"},     {Table, "书桌"},
        {Trash01, "垃圾1"}, {Trash02, "垃圾2"}, {Trash03, "垃圾3"},  {Trash04, "垃圾4"}, {Trash05, "垃圾5"},
        {Wardrobe, "衣柜"}, {Window, "窗"},
    };
    return captions;
}

void ViewDecorateButton::InitDecorateInfo(std::string_view slotName, const RowList<DecorateTemplate>& rows)
{
    DecorateKey = slotName;
    EDT = ParseField<EnumDecorateType>(slotName);
    // No "None" is put in front here: option 0 is the first row, and the dropdown has no choice
    // that empties the slot.
    InitSlot(DecorateKey, Captions().at(EDT), KeysOf(rows));
}

ImageList ViewDecorateButton::SlotImages() const
{
    return Viewer().mRoom_Player->ImagesOf(EDT);
}

void ViewDecorateButton::OnClickDropDown(int /*index*/)
{
    if (const DecorateTemplate* row = DecorateTemplate::Tem(ChosenKey()))
    {
        Viewer().mRoom_Player->DecorateRoom(*row, true, true);
        SetHideOrShowObjList();
        // Works on the list noted just above, so the two calls must stay in this order; it also
        // turns the button green.
        ShowDecorate();
        Viewer().CreatRoomEffect(row->EffectPath, row->EffectPos);
    }
    else
        LogError("dt is Null{}", ChosenKey());
    Viewer().CheckDecorateButtonStatus();
}

} // namespace larkspur
