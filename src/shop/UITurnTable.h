// The lucky wheel: six prizes, paid in the order of their table, for one rewarded ad each.
#pragma once

#include "core/UIPanel.h"
#include "data/Enums.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

#include <map>

namespace larkspur
{

class RollItem;

class UITurnTable : public Panel<UITurnTable>
{
public:
    static constexpr int kSpinCount = 6;

    static UITurnTable& Create();
    // Opens the wheel unasked: once a run, and only from the level that the parameters name.
    static void PopUpIfDue();

    void UIAppear() override;
    void DisAppear() override;

private:
    void Init() override;
    void ShowSpinsLeft();
    void SetButtonsEnabled(bool enabled);
    void OnClickClose();
    void OnClickRoll();
    void Spin(RollItem& sector);
    void ShowPrize(RollItem& sector);
    void FinishSpin(int spin);

    void FlyHeart();
    void FlyDrill();
    void FlyMoney();
    void FlyTool(RewardType rewardType);
    Sequence WaitFly(std::string_view icon, GameObject& target);

    // By the number of the spin that pays them.
    std::map<int, Handle<RollItem>> RollItemDic;

    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
    Cached<Button> ccMiddleBg_Button{this, "MiddleBg"};
    Cached<GameObject> ccItemModel{this, "ItemModel"};
    Cached<GameObject> ccInner{this, "Inner"};
    Cached<Text> ccLeftCount_Text{this, "LeftCount"};
    Cached<GameObject> ccFlyPoint{this, "FlyPoint"};
};

} // namespace larkspur
