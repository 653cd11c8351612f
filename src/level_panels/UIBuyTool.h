// Sells packs of a tool that has run out. Closed without a purchase, it gives way to the free-tool panel.
#pragma once

#include "core/UIPanel.h"
#include "data/Enums.h"
#include "engine/ui/Button.h"

namespace larkspur
{

struct BoardTool;

class UIBuyTool : public Panel<UIBuyTool>
{
public:
    static UIBuyTool& Create();

    // Names the tool; set it before each showing.
    EnumAdPosition AdPosition{};
    // Set by a purchase, and run when the shop has closed after it.
    Action _ActionBuyShow;

    void UIAppear() override;
    void DisAppear() override;

    void UpdateInfo();
    void SetClosable(bool closable) { ccButtonClose_Button().SetEnabled(closable); }
    void OnClickClose();
    void ShowAddEffect();
    // From the row with that sort order to the tool's button on the board.
    void FlyTool(int posId, int number);
    Sequence WaitFly(int posId, int number);

private:
    void Init() override;
    const BoardTool& Tool() const;
    void OfferFreeTool();

    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
