// What was in the gift: the gold and crystals that a hundred task points earn. Its one button pays them.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UITaskReward : public Panel<UITaskReward>
{
public:
    static UITaskReward& Create();

    void UIAppear() override;
    void DisAppear() override;
    bool IsWaitingForTap() const { return IsOpen() && ccButtonClose().IsActiveSelf(); }

private:
    void Init() override;
    void OnClickClose();
    void FlyRes();
    Sequence WaitFly(Handle<GameObject> objFly, bool isCrystal);
    Sequence UpdateRes(float delay, float changeTime);
    Sequence WaitShowRes();

    int mGold = 0;
    int mCrystals = 0;

    Cached<GameObject> ccButtonClose{this, "ButtonClose"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
    Cached<Text> ccMoneyNumber_Text{this, "MoneyNumber"};
    Cached<Text> ccDrillNumber_Text{this, "DrillNumber"};
    Cached<GameObject> ccImgCash{this, "ImgCash"};
    Cached<GameObject> ccImgCrystal{this, "ImgCrystal"};
};

} // namespace larkspur
