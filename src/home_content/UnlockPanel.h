// Sells a locked option of a choice panel, for crystals or for an ad, and then confirms the choice.
#pragma once

#include "core/UIPanel.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class StoreScene;

class UnlockPanel : public UIPanel
{
public:
    void UIAppear() override;
    void DisAppear() override;
    void FlyRes();

protected:
    // Everything in which unlocking a decoration and unlocking an item differ.
    struct Offer
    {
        std::string_view pictureObject;
        std::string icon;
        int price = 0;
        std::function<void()> unlock;
        void (StoreScene::*refreshLocks)() = nullptr;
        void (StoreScene::*confirm)() = nullptr;
        std::string_view sender; // tells the crystal offer whom to come back to
        // For the analytics.
        std::string spendingPath;
        std::string decorateId;
        std::string dressId;
    };

    virtual Offer CurrentOffer() const = 0;

private:
    void Init() override;
    void OnClickClose();
    void OnClickAd();
    void OnClickBuy();
    void SetButtonsEnabled(bool enabled);
    Sequence FlyCrystal();
    static void Grant(const Offer& offer);
    static void Confirm(const Offer& offer);
    static void Report(const Offer& offer, const char* unlockType);

    Cached<GameObject> ccshine{this, "shine"};
    Cached<Text> ccCostNumber_Text{this, "CostNumber"};
    Cached<GameObject> ccResImage{this, "ResImage"};
    Cached<Button> ccButtonBuy_Button{this, "ButtonBuy"};
    Cached<Button> ccButtonFree_Button{this, "ButtonFree"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur
