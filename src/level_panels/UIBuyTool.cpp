/*
 * Sells packs of the one tool that AdPosition names, filling a ToolBuyItem row for each pack that
 * has one. A plain close goes through DisAppear(), and OfferFreeTool() then brings up the
 * free-tool panel if the stock is still empty. After a purchase the row has set _ActionBuyShow, so
 * OnClickClose() waits a second for the icons and passes that action on instead.
 */
#include "level_panels/UIBuyTool.h"

#include "board/BoardTool.h"
#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/effects/IconFlight.h"
#include "data/tables/ToolShopTemplate.h"
#include "level_panels/ToolBuyItem.h"
#include "level_panels/UIGetTool.h"

namespace larkspur
{
namespace
{

constexpr float kAfterPurchaseSeconds = 1;
// Limits the icons and not the gain: 25 bought tools fly as 10 icons.
constexpr int kMostFlyingIcons = 10;

std::string_view FlyingIconOf(const BoardTool& tool)
{
    if (&tool == &kTipsTool)
        return kTipsIcon;
    return &tool == &kUndoTool ? kUndoIcon : kRemapIcon;
}

} // namespace

UIBuyTool& UIBuyTool::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UIBuyTool::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIBuyTool::OnClickClose);
}

const BoardTool& UIBuyTool::Tool() const
{
    const BoardTool* tool = BoardTool::At(AdPosition);
    // A place without a tool throws here, so callers can use the result untested.
    if (!tool)
        throw std::runtime_error(fmt::format("The ad place {} names no tool", EnumName(AdPosition)));
    return *tool;
}

void UIBuyTool::UIAppear()
{
    UpdateInfo();
    SetClosable(true);
    Open();
    Hub().TrackWithGroup("qx_toolstore_open", {{"type", Tool().word}});
}

void UIBuyTool::DisAppear()
{
    Close({this, &UIBuyTool::OfferFreeTool});
}

void UIBuyTool::UpdateInfo()
{
    for (const auto& [key, pack] : ToolShopTemplate::Dic())
    {
        // Only the table's side is lowered, so "Undo" matches a word "undo", and the word itself
        // has to be lower case.
        if (ToLower(pack->ToolType) != Tool().word)
            continue;
        // A pack with SortOrder 2 fills the child Item2; without such a child it is passed over.
        if (auto* row = KavoUtils::FindComponent<ToolBuyItem>(Object(), fmt::format("Item{}", pack->SortOrder)))
            row->InitInfo(key);
    }
}

void UIBuyTool::OnClickClose()
{
    SetClosable(false);
    if (!_ActionBuyShow)
    {
        DisAppear();
        return;
    }
    SetClosing(true); // no second purchase while the icons fly
    // The exchange empties the member as it hands the action over, so a later close isn't taken
    // for a purchase.
    DeactivateAfter(kAfterPurchaseSeconds, std::exchange(_ActionBuyShow, {}));
}

void UIBuyTool::OfferFreeTool()
{
    if (Tool().Stock() > 0)
        return;

    UIGetTool& offer = UIGetTool::Create();
    offer.AdPosition = AdPosition;
    offer.UIAppear();
}

void UIBuyTool::ShowAddEffect()
{
    GameScene::Instance()->PlayEffectWithSound(AdPosition);
    GameScene::Instance()->UpdateToolsCount();
}

void UIBuyTool::FlyTool(int posId, int number)
{
    StartSequence(WaitFly(posId, number));
}

Sequence UIBuyTool::WaitFly(int posId, int number)
{
    GameScene& board = *GameScene::Instance();
    return FlyIcons({.icon = FlyingIconOf(Tool()),
                     .from = Object().FindDescendant(fmt::format("FlyPos{}", posId)),
                     .to = board.ButtonOf(Tool()),
                     .count = std::min(number, kMostFlyingIcons),
                     .layer = board.ccUIPop()}); // they outlast the shop
}

} // namespace larkspur
