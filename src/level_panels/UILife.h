// The lives, at home or on the board: their count and countdown, a full refill for crystals and one life for an ad.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class UILife : public Panel<UILife>
{
public:
    // The values of Intype.
    static constexpr int kFromHeart = 0;
    static constexpr int kFromPlay = 1;

    static UILife& Create(GameObject& trans);

    int Intype = -1; // how it was opened, for the analytics

    void UIAppear() override;
    void DisAppear() override;

    // Picks the unlimited, the full or the counting view.
    void RefreshView();
    // The scene calls this whenever it has recounted the lives.
    void FlollowRefreshView();
    // At home it just hides. On the board it gives way to the retry panel, or without a life leaves for home.
    void SelfClose();

    void FlyRes();
    Sequence FlyCrystal();
    void FlyHeart(bool isFull);
    Sequence WaitFly(Handle<GameObject> objFly, bool isfull);
    // Counts the scene's gold and crystals to their balances.
    Sequence UpdateRes(float delay, float changeTime);

protected:
    void OnUpdate() override;

private:
    static constexpr float kCopySeconds = 0.5f;

    void Init() override;
    void CopyCountdown();
    void GiveWayToRetry();
    void CloseIfOpen();
    void ShowRefill();
    void ShowAdLife();
    void OnClickClose();
    void OnClickPlay();
    void OnClickAd();
    void OnClickBuy();

    float RefreshTime = kCopySeconds; // seconds until the scene's countdown is next copied

    Cached<GameObject> ccshine{this, "shine"};
    Cached<GameObject> ccPointFul{this, "PointFul"};
    Cached<GameObject> ccImageTimeA{this, "ImageTimeA"};
    Cached<GameObject> ccFullNote{this, "FullNote"};
    Cached<Text> ccTextTimeA_Text{this, "TextTimeA"};
    Cached<Text> ccLifeValue_Text{this, "LifeValue"};
    Cached<GameObject> ccPointTime{this, "PointTime"};
    Cached<Text> ccTextTimeB_Text{this, "TextTimeB"};
    Cached<GameObject> ccButtonPoint{this, "ButtonPoint"};
    Cached<GameObject> ccResImage{this, "ResImage"};
    Cached<Text> ccCrystalNumber_Text{this, "CrystalNumber"};
    Cached<GameObject> ccImgFull{this, "ImgFull"};
    Cached<GameObject> ccImgOne{this, "ImgOne"};
    Cached<Button> ccButtonPlay_Button{this, "ButtonPlay"};
    Cached<Button> ccButtonBuy_Button{this, "ButtonBuy"};
    Cached<Button> ccButtonAd_Button{this, "ButtonAd"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
