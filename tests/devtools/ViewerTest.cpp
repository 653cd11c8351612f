/*
 * Drives the character viewer by taps and typed keys, then compares slot texts, button tints and
 * shown pictures with what was chosen. The fixture's tests launch ViewerScene through OpenTool,
 * change one slot or load a whole figure or room, and read the result back from the scene and from
 * ViewController. The last test runs the built program instead, so window shape and exit status
 * count too. Two tests plant a marker in a save file and expect it back unchanged.
 */
#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "devtools/Colors.h"
#include "devtools/ToolTest.h"
#include "devtools/ViewController.h"
#include "engine/app/Desktop.h"
#include "engine/base/Files.h"
#include "engine/storage/SaveFile.h"

namespace larkspur
{
namespace
{

class ViewerTest : public ToolTest
{
protected:
    static ViewController& Viewer() { return *ViewController::Instance(); }
    static Character& Figure() { return *Viewer().mCharacter_Player; }

    std::string ItemOf(const std::string& slot) const { return TextOf(slot + "/Dropdown_Item"); }
    Color ColorOf(const std::string& slot) const { return Get(slot + "/Button_Click").Get<Image>().Color(); }

    // The first click opens the list; only then is there an option under DropdownList to tap.
    void Choose(const std::string& slot, const std::string& option)
    {
        Click(slot + "/Dropdown_Item");
        Click("DropdownList/" + option);
    }

    void Load(const std::string& subject, const std::string& key)
    {
        Click("InputField_" + subject);
        // Twenty backspaces empty the field first, so text of more than twenty characters would
        // leave a rest in front of the key.
        Type(std::string(20, '\b') + key);
        Click("Button_" + subject);
    }
};

TEST_F(ViewerTest, SlotsTellWhatIsWornAndChangeIt)
{
    OpenTool("ViewerScene");
    // Button tints tell three states apart: green for an item that is shown, red for one worn but
    // hidden, white for an empty slot.
    EXPECT_EQ(ItemOf("Hair"), "c1_hair_0");
    EXPECT_EQ(ColorOf("Hair"), colors::kGreen);
    Click("Hat/Button_Click");
    EXPECT_EQ(ItemOf("Hat"), "None");
    EXPECT_EQ(ColorOf("Hat"), colors::kWhite);
    for (const auto& [slot, button] : Viewer().ViewDressUpDic)
        EXPECT_FALSE(button->DressUpList.empty()) << slot;

    const DressUpTemplate& hat = *Viewer().ViewDressUpDic.at("Hat")->DressUpList.front();
    Choose("Hat", hat.key);
    EXPECT_TRUE(IsShown("Hat_front"));
    const Handle<GameObject> effect = Figure().Trans_EffectFront->Child(0);
    // EffectPos is text of the form "x,y", so the position is formatted the same way before
    // comparing.
    EXPECT_EQ(fmt::format("{},{}", effect->LocalPosition().x, effect->LocalPosition().y), hat.EffectPos);
    EXPECT_NEAR(effect->Get<AutoDestory>().LifeTime, 5, 0.1);

    // The hat is on at this point, so the first tap hides it and the second brings it back.
    for (const bool shown : {false, true})
    {
        Click("Hat/Button_Click");
        EXPECT_EQ(IsShown("Hat_front"), shown);
        EXPECT_EQ(ColorOf("Hat"), shown ? colors::kGreen : colors::kRed);
    }

    Click("Button_HideShowPlayer");
    EXPECT_FALSE(Figure().Object().IsActive());
    EXPECT_EQ(Get("Button_HideShowPlayer").Get<Image>().Color(), colors::kRed);
    Choose("Hat", "None"); // which brings her back
    EXPECT_EQ(Get("Button_HideShowPlayer").Get<Image>().Color(), colors::kGreen);
    EXPECT_TRUE(IsShown("Hair_front"));
    EXPECT_FALSE(IsShown("Hat_front"));
    EXPECT_EQ(ColorOf("Hat"), colors::kWhite);
}

TEST_F(ViewerTest, TypedKeysRebuildAndAChoiceRefreshesTheSlots)
{
    OpenTool("ViewerScene");
    Load("Player", "Nobody");
    ExpectError("填写的NPCKey有错误或者不存在");
    Load("Room", "Nowhere");
    ExpectError("填写的RoomKey有错误或者不存在");
    // A key that isn't found leaves the old room standing.
    EXPECT_TRUE(IsShown("Bed_main"));

    Load("Player", "Player02001");
    EXPECT_THAT(Figure().FinalWearClothesList, testing::Contains("c2_hair_0"));
    Load("Room", "Room03001"); // its seats fill a slot that has no button
    EXPECT_TRUE(IsShown("Stool_main"));
    EXPECT_EQ(ItemOf("Floor"), "r1_floor_0");
    // Loading a room doesn't refresh the slot texts: Floor still reads r1_floor_0 above. Choosing
    // a bed refreshes them all, and Floor then names the loaded room's r3_floor_0.
    Choose("Bed", "r1_bed_1");
    EXPECT_EQ(ItemOf("Floor"), "r3_floor_0");
    Wait(2);
    Click("Bed/Button_Click");
    EXPECT_FALSE(IsShown("Bed_main"));
}

TEST_F(ViewerTest, EveryItemOfEverySlotCanBeChosen)
{
    OpenTool("ViewerScene");
    const std::vector<Dropdown*> dropdowns = Get("Viewer").FindAllInTree<Dropdown>(Search::ActiveOnly);
    ASSERT_FALSE(dropdowns.empty());
    // The size is cast to int because an unsigned index would never drop below zero. An empty list
    // starts at -1 and is skipped.
    for (Dropdown* dropdown : dropdowns)
        for (int index = static_cast<int>(dropdown->Options().size()) - 1; index >= 0; --index)
        {
            dropdown->SetValue(index);
            Step();
            EXPECT_EQ(dropdown->Value(), index) << dropdown->Options()[index];
        }
}

TEST_F(ViewerTest, ItAsksForNoConsentAndLeavesTheSaveAlone)
{
    const TemporaryFolder folder;
    const StoreValues saved = {{"Marker", 7}};
    SaveFile(folder.Path()).Write(saved, {"Marker"});
    // The comma runs Prepare before the table is read.
    const RowList<DifferenceTemplate> channels = (Prepare(), DifferenceTemplate::Lis());
    const auto asking = std::ranges::find_if(channels, &DifferenceTemplate::ShowPrivacyAgree);
    ASSERT_NE(asking, channels.end());
    LaunchOptions options{.appTag = (*asking)->key};
    options.config.dataDir = folder.Path();

    OpenTool("ViewerScene", options);
    // Proves that the launch took the channel that asks for consent; with another one the test
    // would show nothing.
    EXPECT_EQ(Hub().difference->key, options.appTag);
    Choose("Hair", "c1_hair_1");
    Choose("Bed", "r1_bed_1");
    Wait(40); // the online time is saved every half minute
    SetFocus(false);
    Stop();
    EXPECT_EQ(SaveFile(folder.Path()).Load(), saved);
}

// The game's own program, on a virtual display. It is told to quit once it has logged its first decoration.
TEST(ViewerProgramTest, ItOpensAWideWindowAndLeavesTheSaveAlone)
{
    const TemporaryFolder folder;
    const StoreValues saved = {{"Marker", 7}};
    SaveFile(folder.Path()).Write(saved, {"Marker"});
    // The script waits up to 60 seconds for the log line, reads WIDTH and HEIGHT from xdotool's
    // output and sends the program a termination signal. It succeeds only if the program then
    // exits with 0, the line was logged and the window is wider than high.
    WriteFileAtomically(folder.Path() + "/run.sh", R"sh(
        "$1" --data-dir . --scene ViewerScene 2>log &
        game=$!
        timeout 60 sh -c 'until grep -qs Paper log; do sleep 0.1; done'
        eval "$(xdotool search --name 'Larkspur House' getwindowgeometry --shell)"
        kill $game
        wait $game && grep -q Paper log && [ "$WIDTH" -gt "$HEIGHT" ])sh");

    // Without XDG_RUNTIME_DIR a Wayland socket of the surrounding desktop isn't found, which
    // leaves the virtual X display; the null driver keeps OpenAL Soft silent.
    const std::string command =
        fmt::format("cd '{}' && env -u XDG_RUNTIME_DIR ALSOFT_DRIVERS=null xvfb-run -a sh run.sh '{}/../bin/larkspur'",
                    folder.Path(), BuiltResourceDir());
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(folder.Path() + "/log").value_or("");
    EXPECT_EQ(SaveFile(folder.Path()).Load(), saved);
}

} // namespace
} // namespace larkspur
