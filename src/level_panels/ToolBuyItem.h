// One row of the tool-pack shop. Its pack can be bought once.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

struct ToolShopTemplate;

class ToolBuyItem : public Component
{
public:
    std::string ProductID;

    void InitInfo(std::string_view toolShopKey);
    // Shows one of the pack's pictures, counted from 1.
    void SetStyle(int style);
    // The tool whose word the name contains.
    void SetIcon(std::string_view iconName);

    void OnClickIapBuy();
    void OnClickGray();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void ShowBought(bool bought);
    void ShowAnswer(bool paid);

    const ToolShopTemplate* _ToolShopTemplate = nullptr;

    std::vector<Handle<Image>> Img_IconList;
    std::vector<Handle<GameObject>> Obj_StyleList;
    Handle<Text> Text_Des;
    Handle<Text> Text_Number;
    Handle<Text> Text_Discount; // its parent is the badge
    Handle<Text> Text_Price;
    Handle<Text> Text_Gray;
    Handle<Button> Button_Iap;
    Handle<Button> Button_Gray;
};

} // namespace larkspur
