// Sells the one-off bundle for real money, and pays it out with a show of flying icons.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UIDiscountShop : public Panel<UIDiscountShop>
{
public:
    static UIDiscountShop& Create();

    void UIAppear() override;
    // Leaves the panel active, for the sake of the icons that fly in it. May open the lucky wheel.
    void DisAppear() override;

private:
    void Init() override;
    void ShowInfo();
    void OnClickClose();
    void OnClickIapBuy();
    void ShowPurchase();
    void FinishClosing();

    void FlyRes();
    Sequence WaitFly(Handle<GameObject> objFly);
    Sequence UpdateRes(float delay, float changeTime);
    void FlyHeart(GameObject& objFly);
    void PulseHeart(GameObject& heart);
    void SendHeartToBar(GameObject& heart);
    void LandHeart(GameObject& heart);

    std::string ProductID;

    Cached<Text> ccDiscountDes_Text{this, "DiscountDes"};
    Cached<Text> ccMoney_Text{this, "Money"};
    Cached<Text> ccTipsToolCount_Text{this, "TipsToolCount"};
    Cached<Text> ccUndoToolCount_Text{this, "UndoToolCount"};
    Cached<Text> ccRemapToolCount_Text{this, "RemapToolCount"};
    Cached<Text> ccUnlimitTime_Text{this, "UnlimitTime"};
    Cached<Text> ccPrice_Text{this, "Price"};
    Cached<Text> ccOriginPrice_Text{this, "OriginPrice"};
    Cached<Button> ccButtonIapBuy_Button{this, "ButtonIapBuy"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
    Cached<GameObject> ccImageCashFly{this, "ImageCashFly"};
    Cached<GameObject> ccImageHeartFly{this, "ImageHeartFly"};
};

} // namespace larkspur
