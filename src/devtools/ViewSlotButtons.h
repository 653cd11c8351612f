// The art viewer's row for one slot of the figure or the room: a dropdown of the slot's items, and a button that hides
// the slot. The button is white while the slot is empty, green while it shows and red while it is hidden.
#pragma once

#include "data/tables/DecorateTemplate.h"
#include "data/tables/DressUpTemplate.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "home_content/MountPoints.h"

namespace larkspur
{

class ViewSlotButton : public Component
{
public:
    bool HideStatus = false;
    std::vector<Handle<GameObject>> HideOrShowObjList;

    // Shows that item as the slot's, or none for an empty name. No choice is made by it.
    void SetButtonStatus(std::string_view name, bool startdebug);
    // Notes which of the slot's images show now: those are what the button hides.
    void SetHideOrShowObjList();
    static std::vector<Handle<GameObject>> AddActiveObj(const ImageList& images);
    void OnClickButton();
    virtual void OnClickDropDown(int index) = 0;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    virtual ImageList SlotImages() const = 0;

    void InitSlot(std::string_view slotName, std::string_view caption, std::vector<std::string> options);
    void SetShown(bool shown);
    const std::string& ChosenKey() const { return Dropdown_Item->Caption().GetText(); }

private:
    Image& ButtonImage() const { return Button_Click->Object().Get<Image>(); }

    Handle<Button> Button_Click;
    Handle<Text> Text_ShowName;
    Handle<Text> Text_SlotName; // as the tables spell it
    Handle<Dropdown> Dropdown_Item;
    std::map<std::string, int, std::less<>> DropDownDic; // each option's index
};

class ViewDressUpButton : public ViewSlotButton
{
public:
    // The slots that get a button, and their captions.
    static const std::map<EnumDressUpType, std::string_view>& Captions();

    std::string ClothesKey; // the name of EDUT
    EnumDressUpType EDUT = EnumDressUpType::None;
    RowList<DressUpTemplate> DressUpList;

    void InitDressUpInfo(std::string_view slotName, RowList<DressUpTemplate> rows);
    void OnClickDropDown(int index) override;
    void ShowClothes() { SetShown(true); }
    void HideClothes() { SetShown(false); }

private:
    ImageList SlotImages() const override;
};

class ViewDecorateButton : public ViewSlotButton
{
public:
    // The slots that get a button, and their captions.
    static const std::map<EnumDecorateType, std::string_view>& Captions();

    std::string DecorateKey; // the name of EDT
    EnumDecorateType EDT = EnumDecorateType::None;

    void InitDecorateInfo(std::string_view slotName, const RowList<DecorateTemplate>& rows);
    void OnClickDropDown(int index) override;
    void ShowDecorate() { SetShown(true); }
    void HideDecorate() { SetShown(false); }

private:
    ImageList SlotImages() const override;
};

} // namespace larkspur
