/*
 * Plays the choice panels for outfits and room items with real taps, checking the sprites on
 * screen and what the save holds after a restart. The tests share one option layout: option 1 can
 * be confirmed at once, while option 2 is locked and has to be bought. They cover the panel inside
 * a task, the purchase of the locked option, and the later redo through the home buttons.
 */
#include "home/HomeTest.h"

namespace larkspur
{
namespace
{

constexpr int kLockedOption = 2;

using ChoiceTest = HomeTest;

TEST_F(ChoiceTest, AfterItsConfirmAPanelTakesNoMoreTaps)
{
    // The same steps run on the outfit panel and the decorating panel; `picked` is the sprite of
    // option 1 and `locked` that of option 2.
    for (const auto& [task, confirm, picked, locked] :
         {std::tuple{"0101005", "ChooiceMakeupConfirm", "c1_dress_2", "c1_dress_3"},
          std::tuple{"0101002", "ChooiceDecorateConfirm", "bedroom_bed_brass", "bedroom_bed_seashell"}})
    {
        ArriveBefore(task);
        StartTask(task);
        Pick(1);
        // Looked up before the confirm, while the panel is still open, so that the late tap has a
        // target. Child 0 is the icons' pattern, so option 2 is child 3.
        const GameObject& lockedIcon = Get(confirm).Parent()->FindDescendant("ChooiceGroup")->Child(kLockedOption + 1);
        Confirm();
        EXPECT_FALSE(IsTappable(confirm));
        Tap(lockedIcon);
        PlayOn();

        RestartHome();
        EXPECT_TRUE(Shows(picked));
        EXPECT_FALSE(Shows(locked));
    }
}

TEST_F(ChoiceTest, ALockedPickIsKeptOnlyOnceItIsPaidFor)
{
    // Exactly the price: the balance goes from 30 to 0 below, so a second charge or a free unlock
    // would show.
    ArriveBefore("0101002", {.saved = {{"CrystalNumber", 30}}});
    StartTask("0101002");
    Pick(kLockedOption);
    EXPECT_FALSE(IsShown("ChooiceDecorateClose"));
    Confirm();
    Wait(3);
    // Confirming a locked option must not complete the task; the buy button has to be tapped
    // first.
    EXPECT_FALSE(IsFinished("0101002"));

    TapWhenReady("UIDecorateUnlock/ButtonBuy");
    Wait(3);
    PlayOn();
    RestartHome();
    EXPECT_TRUE(Shows("bedroom_bed_seashell"));
    EXPECT_EQ(Player().GetCrystalNumber(), 0);
}

TEST_F(ChoiceTest, ARedoIsFreeAndItsCloseGivesUpThePreview)
{
    for (const auto& [entry, item, close, before, picked, locked] :
         {std::tuple{"DressUpButton", "ClothTaskItem", "ChooiceMakeupClose", "c1_dress_0", "c1_dress_2", "c1_dress_3"},
          std::tuple{"DecorateButton", "DecorateTaskItem", "ChooiceDecorateClose", "bedroom_bed_bare",
                     "bedroom_bed_brass", "bedroom_bed_seashell"}})
    {
        SCOPED_TRACE(entry);
        // Tasks 1 to 5 count as finished, but no choice was saved for them, so the room and the
        // heroine still have the default look named in `before`.
        ArriveBefore("0101006");
        TapWhenReady(entry);
        TapWhenReady(item);
        Pick(kLockedOption);
        // The locked option may be previewed without paying; closing the panel has to bring the
        // old look back.
        EXPECT_TRUE(Shows(locked));
        Tap(close);
        EXPECT_TRUE(Shows(before));

        TapWhenReady(item);
        Pick(1);
        Confirm();
        TapWhenReady("DecorateDressReturn");
        PlayOn();
        EXPECT_TRUE(Shows("body_head"));

        RestartHome();
        EXPECT_TRUE(Shows(picked));
        // The balance is still the full starting gold, so neither the preview nor the redo was
        // charged.
        EXPECT_EQ(Player().GetGoldNumber(), kGold);
    }
}

} // namespace
} // namespace larkspur
