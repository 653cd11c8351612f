/*
 * Runs one row of the tool-pack shop: InitInfo() fills it from a pack, and the buy button asks the
 * app for the purchase. The answer is handled in two steps: Settle() adds the tools, saves the
 * purchase and tracks it without touching the row, then ShowAnswer() updates the row. A failed
 * purchase frees the shop's close button again, while a paid one sends the icons flying and closes
 * the shop.
 */
#include "level_panels/ToolBuyItem.h"

#include "board/BoardTool.h"
#include "core/Application.h"
#include "core/GameManager.h"
#include "core/widgets/UGUIAtlas.h"
#include "data/tables/ToolShopTemplate.h"
#include "engine/scene/Fields.h"
#include "level_panels/UIBuyTool.h"
#include "shop/ProductId.h"

namespace larkspur
{
namespace
{

// A discount of this or more stands for none.
constexpr int kNoDiscount = 100;

// A key with "Tips" gives kTipsTool, one with "Undo" kUndoTool, and any other kRemapTool.
const BoardTool& ToolNamedIn(std::string_view key)
{
    if (Contains(key, "Tips"))
        return kTipsTool;
    return Contains(key, "Undo") ? kUndoTool : kRemapTool;
}

// Tools are told apart by address, so pass the shared objects themselves; a copy would fall
// through to RemapCount.
int CountIn(const ToolShopTemplate& pack, const BoardTool& tool)
{
    if (&tool == &kTipsTool)
        return pack.TipsCount;
    return &tool == &kUndoTool ? pack.UndoCount : pack.RemapCount;
}

std::string PriceOf(const std::string& productId)
{
    const auto& catalog = App().IapProdcutsMap();
    const auto product = catalog.find(productId);
    // A product that the catalogue doesn't list gets a stored text in place of its price.
    return product != catalog.end() ? product->second.price() : StoredText("@5461");
}

// The part of a purchase's answer that must not depend on the shop's being there.
void Settle(const ToolShopTemplate& pack, bool paid)
{
    if (paid)
    {
        for (const BoardTool* tool : kBoardTools)
            if (const int count = CountIn(pack, *tool); count > 0)
                tool->Add(count);
        PlayerData::Instance().SaveBuyToolGoods(pack.key);
    }
    Hub().TrackWithGroup("qx_toolstore_buy", {{"iapId", pack.key}, {"state", paid ? 1 : 0}});
}

} // namespace

void ToolBuyItem::OnStart()
{
    Button_Iap->onClick.Add(this, &ToolBuyItem::OnClickIapBuy);
    Button_Gray->onClick.Add(this, &ToolBuyItem::OnClickGray);
}

void ToolBuyItem::InitInfo(std::string_view toolShopKey)
{
    _ToolShopTemplate = ToolShopTemplate::Tem(toolShopKey);
    const ToolShopTemplate& pack = *_ToolShopTemplate;
    ShowBought(PlayerData::Instance().HasBuyToolPackage(pack.key));
    ProductID = ProductIdOf(pack);
    Text_Price->SetText(PriceOf(ProductID));

    // Switches the whole badge and not just its text: a Dicount of 80 shows it, 100 hides it.
    Text_Discount->Object().Parent()->SetActive(pack.Dicount < kNoDiscount);
    Text_Discount->SetText(FormatText("@3025", pack.Dicount));
    SetStyle(pack.NumberType);
    SetIcon(pack.key);
    Text_Des->SetText(pack.Des ? StoredText(pack.Des->key) : "");

    const std::string count = fmt::format("+{}", CountIn(pack, ToolNamedIn(pack.key)));
    Text_Number->SetText(count);
    Text_Gray->SetText(count);
}

void ToolBuyItem::SetStyle(int style)
{
    int position = 0;
    for (const Handle<GameObject>& picture : Obj_StyleList)
        picture->SetActive(++position == style);
}

void ToolBuyItem::SetIcon(std::string_view iconName)
{
    const Sprite* sprite = UGUIAtlas::GetSprite(UGUIAtlas::UI, ToolNamedIn(iconName).icon);
    for (const Handle<Image>& icon : Img_IconList)
        icon->SetSprite(sprite);
}

void ToolBuyItem::ShowBought(bool bought)
{
    Button_Iap->Object().SetActive(!bought);
    Button_Gray->Object().SetActive(bought);
}

void ToolBuyItem::OnClickGray()
{
    Hub().ShowTips(StoredText("@4005"));
}

void ToolBuyItem::OnClickIapBuy()
{
    // While purchases are switched off, the request is dropped and no answer would free the close button.
    UIBuyTool::Instance()->SetClosable(!App().CanIapByRemote());

    const Callback<bool> show(this, &ToolBuyItem::ShowAnswer);
    // Passed on as unowned and holding its own copy of the template pointer, so the tools are
    // credited even if the row is gone by then. Only the call to show is tied to the row.
    const auto answer = [pack = _ToolShopTemplate, show](bool paid, const std::string&, const std::string&) {
        Settle(*pack, paid);
        show(paid);
    };
    App().IapBuy(ProductID, {kUnowned, answer});
}

void ToolBuyItem::ShowAnswer(bool paid)
{
    UIBuyTool& shop = *UIBuyTool::Instance();
    ShowBought(paid);
    if (!paid)
    {
        shop.SetClosable(true);
        return;
    }

    for (const BoardTool* tool : kBoardTools)
        if (const int count = CountIn(*_ToolShopTemplate, *tool); count > 0)
            shop.FlyTool(_ToolShopTemplate->SortOrder, count);
    // Must be set before OnClickClose(), which takes it as the sign of a purchase and then leaves
    // the icons time to fly.
    shop._ActionBuyShow = {&shop, &UIBuyTool::ShowAddEffect};
    shop.OnClickClose();
}

void ToolBuyItem::Describe(Fields& fields)
{
    fields("Img_IconList", Img_IconList);
    fields("Obj_StyleList", Obj_StyleList);
    fields("Text_Des", Text_Des);
    fields("Text_Number", Text_Number);
    fields("Text_Discount", Text_Discount);
    fields("Text_Price", Text_Price);
    fields("Text_Gray", Text_Gray);
    fields("Button_Iap", Button_Iap);
    fields("Button_Gray", Button_Gray);
}

} // namespace larkspur
