// Ends a won level: shows its reward, offers to multiply the crystals for an ad, then pays out and leads on.
// It is never hidden; it goes with the board.
#pragma once

#include "core/UIPanel.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "level_panels/WinReward.h"

namespace larkspur
{

class UIWin : public Panel<UIWin>
{
public:
    static UIWin& Create();

    float Rate = 1;        // the factor at the last ad request
    bool StartMove = true; // the pointer sweeps

    void UIAppear() override;
    void DisAppear() override;

    // Flies gold and crystals into the panel's own resource bar, whose counters follow.
    void FlyRes();
    Sequence WaitFly(Handle<GameObject> objFly, bool isCrystal);
    Sequence UpdateRes(float delay, float changeTime);

protected:
    void OnUpdate() override;

private:
    enum class Exit
    {
        Home,
        NextLevel,
    };

    void Init() override;
    void ShowRates();
    void ShowReward();
    void MirrorLives();
    void MultMove();
    void UpdateShow();
    float PointerRate() const;
    void SetOfferHeld(bool held);
    void Multiply();
    void Leave(Exit exit);
    void OnClickClose();
    void OnClickButtonAd();
    void OnClickButtonReturn() { Leave(Exit::Home); }
    void OnClickNextLevel() { Leave(Exit::NextLevel); }

    int GoldNumber = 0;
    int CrystalNumber = 0;
    int CrystalOrigin = 0; // before any ad
    WinRates RateList{};
    bool IsRight = true;

    Cached<Text> ccLevelDone_Text{this, "LevelDone"};
    Cached<GameObject> ccImageMoney{this, "ImageMoney"};
    Cached<GameObject> ccImageDirll{this, "ImageDirll"};
    Cached<Text> ccRewardMoneyNumber_Text{this, "RewardMoneyNumber"};
    Cached<Text> ccRewardDirllNumber_Text{this, "RewardDirllNumber"};
    Cached<GameObject> ccImageCashFly{this, "ImageCashFly"};
    Cached<GameObject> ccImageCrystalFly{this, "ImageCrystalFly"};

    Cached<GameObject> ccDouble{this, "Double"};
    Cached<GameObject> ccmult{this, "mult"};
    Cached<Button> ccButtonAd_Button{this, "ButtonAd"};
    Cached<Text> ccButtonAdNumber_Text{this, "ButtonAdNumber"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};

    Cached<Button> ccButtonReturn_Button{this, "ButtonReturn"};
    Cached<Button> ccNextLevel_Button{this, "NextLevel"};
    Cached<Text> ccNextLevelText_Text{this, "NextLevelText"};
    Cached<GameObject> ccGuideMaskPoint{this, "GuideMaskPoint"};
    Cached<GameObject> ccPoint1{this, "Point1"};
    Cached<GameObject> ccPoint2{this, "Point2"};

    Cached<GameObject> ccPlayerRes{this, "PlayerRes"};
    Cached<GameObject> ccMoneyIcon{this, "MoneyIcon"};
    Cached<GameObject> ccDrillIcon{this, "DrillIcon"};
    Cached<Text> ccMoneyNumber_Text{this, "MoneyNumber"};
    Cached<Text> ccDrillNumber_Text{this, "DrillNumber"};
    Cached<GameObject> ccHeartUnLimitIcon{this, "HeartUnLimitIcon"};
    Cached<Text> ccHeartNumber_Text{this, "HeartNumber"};
    Cached<Text> ccHeartTime_Text{this, "HeartTime"};
};

} // namespace larkspur
