// Changing an earlier pick: the redo side bar, the choice icons and the unlock panels.
#include "core/GameManager.h"
#include "engine/storage/Store.h"
#include "home_content/ChooseClothesIcon.h"
#include "home_content/DecorateDressUpCtrl.h"
#include "home_content/DecorateIcon.h"
#include "home_content/MakeUpIcon.h"
#include "home_content/StylingTest.h"

namespace larkspur
{
namespace
{

constexpr const char* kFinishedTasks = "FinishTaskPlayer0101";

using SideBarTest = StylingTest;

TEST_F(SideBarTest, ListsTheFinishedChoicesByKindAndGrowsFromTheSeventhRow)
{
    // Eight tasks are finished, but DecorateItemList gets six entries, and with these the list is
    // 825 high.
    Arrive({{kFinishedTasks, "0101001,0101002,0101017,0101006,0101011,0101012,0101013,0101015"}});
    DecorateDressUpCtrl& bar = *DecorateDressUpCtrl::Instance();
    const GameObject& rows = *bar.Object().FindDescendant("DecorateShowGroup");
    EXPECT_EQ(bar.DecorateItemList.size(), 6u);
    EXPECT_EQ(rows.Size(), Vec2(120, 825));

    Tap("DressUpButton");
    Wait(0.5);
    EXPECT_TRUE(IsTappable("MakeUpTaskItem"));
    Tap("ButtonClothing");
    EXPECT_FALSE(IsShown("MakeUpTaskItem"));
    EXPECT_EQ(SpriteOf("ButtonClothingImage"), "but_cloth");
    EXPECT_EQ(SpriteOf("ButtonFaceImage"), "but_makeup_s");
    Tap("DecorateDressReturn");
    Wait(0.6);

    // Written straight to the store, so the bar learns of it through UpdateInfo. It is still the
    // same bar, and the 7 + 1 children below show that the rows are built afresh rather than added
    // to the old six.
    Store::SetString(kFinishedTasks, Store::GetString(kFinishedTasks) + ",0101016,0101005");
    bar.UpdateInfo();
    Tap("DressUpButton");
    Wait(0.5);
    EXPECT_TRUE(IsTappable("ClothTaskItem"));
    EXPECT_EQ(rows.ChildCount(), 7 + 1); // and the hidden model
    // The seventh row adds 128 to the height: 825 + 128 = 953.
    EXPECT_EQ(rows.Size(), Vec2(120, 953));
}

TEST_F(SideBarTest, TakesNoSecondTapOnItsWayOut)
{
    Arrive({{kFinishedTasks, "0101002"}});
    Tap("DecorateButton");
    Wait(0.5);
    Tap("DecorateTaskItem");
    // Checked right after the tap, without a wait, while the bar is still on its way out.
    EXPECT_FALSE(IsTappable("DecorateDressReturn"));
}

// What differs between the choice of a decoration and that of something to wear.
struct Twin
{
    // Becomes the last part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    std::string name;
    // The two ids are compared with the reported event as they stand, blanks included: a
    // decoration expects a dress_id of one blank, and a dress expects its key with a blank behind
    // it.
    std::string entry, row, confirm, close, panel, mountPoint, lockedSprite, path, decorateId, dressId;
};

const Twin kTwins[] = {
    {"Decoration", "DecorateButton", "DecorateTaskItem", "ChooiceDecorateConfirm", "ChooiceDecorateClose",
     "UIDecorateUnlock", "Bed_main", "bedroom_bed_seashell", "unlockdecorate", "r1_bed_3", " "},
    {"Wear", "DressUpButton", "ClothTaskItem", "ChooiceMakeupConfirm", "ChooiceMakeupClose", "UIDressUpUnlock",
     "Dress_main", "c1_dress_3", "unlockdress", "", "c1_dress_3 "},
};

// Each TEST_P below runs once for each row of kTwins, so its steps may use only names that come
// from the twin or that both panels share, such as "ButtonBuy".
class UnlockTest : public StylingTest, public testing::WithParamInterface<Twin>
{
protected:
    static constexpr int kPrice = 30;
    // An index into the icon list, so the third icon. In both twins it is the option that shows
    // lockedSprite.
    static constexpr int kLockedOption = 2;

    void OpenChoice()
    {
        Tap(twin.entry);
        Wait(0.5);
        Tap(twin.row);
        Wait(0.5);
    }

    // Leaves the unlock panel open while the locked option is on trial. Events up to here are
    // thrown away, so that a later TakeEvents holds just what came of the unlock.
    void OfferLockedOption(int crystals)
    {
        // Both tasks are finished, so that either twin finds its row behind its entry button.
        Arrive({{kFinishedTasks, "0101002,0101005"}, {"CrystalNumber", crystals}});
        OpenChoice();
        Tap(Icon(kLockedOption).Object());
        Tap(twin.confirm);
        Wait(0.5);
        Sdk().TakeEvents();
    }

    // A filled DecorateIconList means that a decoration is being chosen; otherwise the icons are
    // those of something to wear. Call it after OpenChoice, because at() throws while both lists
    // are empty.
    ChoiceIcon& Icon(int index) const
    {
        if (Home().DecorateIconList.empty())
            return *Home().MakeUpIconList.at(index);
        return *Home().DecorateIconList.at(index);
    }

    // Restarts first, so that both checks read what was saved and not what is still on screen.
    // Comparing with `kept` covers both outcomes: the locked sprite without a lock, or another
    // sprite with the lock still on.
    void ExpectKeptAfterRestart(bool kept)
    {
        ComeBack();
        EXPECT_EQ(SpriteOf(twin.mountPoint) == twin.lockedSprite, kept);
        OpenChoice();
        EXPECT_EQ(Icon(kLockedOption).Obj_Lock->IsActive(), !kept);
    }

    void ExpectReported(const std::vector<ScriptedSdk::AnalyticsEvent>& events, std::string_view type) const
    {
        // Other events may stand in the list as well. The assertion leaves this helper when there
        // is no such event, so the iterator below is not read past the end.
        ASSERT_EQ(std::ranges::count(events, "qx_unlock_item", &ScriptedSdk::AnalyticsEvent::name), 1);
        const auto event = std::ranges::find(events, "qx_unlock_item", &ScriptedSdk::AnalyticsEvent::name);
        EXPECT_EQ(event->Param("unlock_type"), type);
        EXPECT_EQ(event->Param("decorate_id"), twin.decorateId);
        EXPECT_EQ(event->Param("dress_id"), twin.dressId);
    }

    const Twin& twin = GetParam();
};

TEST_P(UnlockTest, ALockedOptionIsOnlyShownOnTrial)
{
    // The crystals would just pay for the option, so it stays locked because nobody bought it and
    // not because it was too dear.
    OfferLockedOption(kPrice);
    EXPECT_EQ(SpriteOf(twin.mountPoint), twin.lockedSprite);
    EXPECT_EQ(TextOf("CostNumber"), "30");
    // An ad that is skipped must not unlock anything, and the panel has to stay open for the close
    // button below.
    Sdk().ads = ScriptedSdk::AdOutcome::Skip;
    Tap(twin.panel + "/ButtonFree");
    Wait(1);
    Tap(twin.panel + "/ButtonClose");
    Wait(0.6);

    Tap(Icon(0).Object());
    EXPECT_FALSE(Icon(0).IsLock);
    EXPECT_TRUE(Icon(0).Obj_Choose->IsActive());
    EXPECT_FALSE(Icon(kLockedOption).Obj_Choose->IsActive());
    EXPECT_TRUE(IsTappable(twin.close));
    ExpectKeptAfterRestart(false);
}

TEST_P(UnlockTest, CrystalsAreTakenOnceAndThePickIsKeptEvenIfThePanelIsClosed)
{
    // Enough for two purchases: if the second tap were charged as well, 60 crystals would drop to
    // 0 instead of 30.
    OfferLockedOption(2 * kPrice);
    Tap("ButtonBuy");
    Tap("ButtonBuy");
    EXPECT_EQ(PlayerData::Instance().GetCrystalNumber(), kPrice);
    const auto events = Sdk().TakeEvents();
    ExpectReported(events, "drill");
    EXPECT_EQ(events.at(0).Param("method"), twin.path);
    Tap(twin.panel + "/ButtonClose");
    Wait(4);
    ExpectKeptAfterRestart(true);
}

TEST_P(UnlockTest, AnAdUnlocksWithoutCrystalsAndWithoutARecord)
{
    OfferLockedOption(0);
    PlayerData& player = PlayerData::Instance();
    // With the room and figure records emptied, the unlock has to manage without an entry to write
    // into.
    player.GetRoomInfo().AllRooms.clear();
    player.GetNpcInfo().AllNpcs.clear();
    Tap(twin.panel + "/ButtonFree");
    EXPECT_FALSE(IsTappable(twin.panel + "/ButtonFree") || IsTappable("ButtonBuy")) << "while the ad runs";
    Wait(3);
    EXPECT_FALSE(IsShown(twin.panel));
    ExpectReported(Sdk().TakeEvents(), "ads");
    ExpectKeptAfterRestart(true);
}

TEST_P(UnlockTest, TooFewCrystalsLeadToTheOfferAndBack)
{
    // One crystal short, 29 against a price of 30, so the buy button leads to the offer instead of
    // unlocking.
    OfferLockedOption(kPrice - 1);
    Tap("ButtonBuy");
    Wait(1);
    EXPECT_FALSE(IsShown(twin.panel));
    Tap("UIGetRes/ButtonAd");
    ASSERT_TRUE(WaitUntil([this] { return IsTappable("ButtonBuy"); }));
    // The ad only brings crystals; the option itself still has to be bought.
    EXPECT_TRUE(Icon(kLockedOption).IsLock);
    Wait(0.6);
    Tap("ButtonBuy");
    Wait(4);
    EXPECT_FALSE(IsShown(twin.panel));
    ExpectKeptAfterRestart(true);
}

INSTANTIATE_TEST_SUITE_P(Twins, UnlockTest, testing::ValuesIn(kTwins),
                         [](const auto& twin) { return twin.param.name; });

using HiddenButtonsTest = StylingTest;

TEST_F(HiddenButtonsTest, TheSuitIconRecordsItsSuitAndTheWashLeadsToTheBoard)
{
    Arrive();
    GameObject& suit = *Home().Object().FindDescendant("ChooseClothesModel");
    suit.SetActive(true);
    Step();
    // A tap before InitInfo must do no harm; the suit is recorded by the second tap.
    Tap(suit); // without a suit
    suit.Get<ChooseClothesIcon>().InitInfo(Item("c1_dress_1"));
    Tap(suit);
    EXPECT_EQ(Hub().ChooseSuit, "c1_dress_1");
    EXPECT_TRUE(IsShown("UITopLayer/Sparkle"));

    Home().Object().FindDescendant("FaceButton")->SetActive(true);
    Step();
    Tap("FaceButton");
    EXPECT_FALSE(IsTappable("FaceButton"));
    EXPECT_TRUE(IsShown("Wash"));
    EXPECT_TRUE(WaitForScene(kBoardScene));
}

} // namespace
} // namespace larkspur
