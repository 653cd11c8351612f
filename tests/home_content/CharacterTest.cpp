/*
 * Checks how the figure is dressed, how her eyes move and how she is kept apart from effects.
 * Clothes live in a list of item keys that is applied to the sprites and can be saved, and the
 * tests compare both sides, since the list can be ahead of what is shown.
 */
#include "core/GameManager.h"
#include "home_content/StylingTest.h"

namespace larkspur
{
namespace
{

using CharacterTest = StylingTest;

TEST_F(CharacterTest, AnItemReplacesItsKindAndTakesOffWhatItExcludes)
{
    Arrive();
    // The new dress replaces the dirty one and brings arms of its own; the next dress has none, so
    // they must disappear with it.
    Figure().WearDressUpFunc(Item("c1_dress_2"));
    EXPECT_TRUE(IsShown("Dress_arms"));
    EXPECT_FALSE(IsShown("Dirtydress_main"));
    Figure().WearDressUpFunc(Item("c1_dress_1"));
    EXPECT_FALSE(IsShown("Dress_arms"));
    Figure().RemoveWear(Item("c1_dirtyface"));
    EXPECT_FALSE(IsShown("Dirtyface_main"));
    Figure().TakeOffWear(EnumDressUpType::Shoes);
    // Taking off a kind changes the list alone; the shoes stay visible until SetFinalWear applies
    // it.
    EXPECT_TRUE(IsShown("Shoes_main"));
    Figure().SetFinalWear();
    EXPECT_FALSE(IsShown("Shoes_main"));

    Figure().SaveWear();
    ComeBack();
    EXPECT_EQ(Figure().FinalWearClothesList,
              (Keys{"c1_hair_0", "c1_dress_1", "c1_eye_0", "c1_mouth_0", "c1_dirtybody"}));
    EXPECT_EQ(SpriteOf("Dress_main"), "c1_dress_1");
    // Shows the default outfit without losing the saved one, which SetCurrentWear brings back.
    Figure().SetCurrentNpcWear();
    EXPECT_EQ(SpriteOf("Dress_main"), "c1_dress_0");
    Figure().SetCurrentWear();
    EXPECT_EQ(SpriteOf("Dress_main"), "c1_dress_1");
}

TEST_F(CharacterTest, AnOutfitLosesAnExcludedItemEvenWhenThatComesFirst)
{
    Arrive();
    Figure().FinalWearClothesList = {"c1_hair_1"};
    // The excluded item stands before the one that excludes it, so a check against earlier items
    // alone would let it through.
    EXPECT_THAT(Figure().GetFinalDress({&Item("c1_dirtydress"), &Item("c1_dress_1")}),
                testing::ElementsAre(&Item("c1_dress_1")));
    EXPECT_EQ(Figure().FinalWearClothesList, (Keys{"c1_hair_1", "c1_dress_1"}));
}

TEST_F(CharacterTest, SheBlinksUntilSheClosesHerEyesAndAgainAfterAWink)
{
    Arrive();
    const auto blinks = [this] { return WaitUntil([this] { return SpriteOf("Eye_main") == "c1_eye_0_s"; }, 11); };
    EXPECT_TRUE(blinks());
    Wait(0.3);
    Figure().CloseEye();
    Wait(0.7);
    EXPECT_EQ(SpriteOf("Eye_main"), "c1_eye_0_s");
    Wait(0.2);
    // Once her eyes are closed, the blink frame must not return during the whole wait of the
    // helper.
    EXPECT_FALSE(blinks());

    Figure().SigleEye();
    EXPECT_EQ(SpriteOf("Eye_main"), "c1_eye_0_m");
    EXPECT_TRUE(blinks());
    Figure().Wink();
    Wait(0.4);
    EXPECT_TRUE(IsShown("UITopLayer/Wink"));
}

TEST_F(CharacterTest, EffectsAreNoPartOfTheFigure)
{
    Arrive();
    Hub().CreatCharacterEffect("Effect/Bubbles", "0,0", true);
    Hub().CreatCharacterEffect("Effect/Bubbles", "0,0", true);
    Figure().ViewedKey = "Player03001";
    Figure().InitCharacter(true);
    // Another heroine can be viewed while NPCKey still names the current one.
    EXPECT_EQ(SpriteOf("Dress_main"), "c3_dress_0");
    EXPECT_EQ(Figure().NPCKey, "Player01001");

    Figure().ShowCharacter(false);
    Figure().HideCharacter(true);
    Wait(0.3);
    EXPECT_EQ(Get("Body_head").Get<Image>().Color().a, 0);
    // Fading the figure out must leave the effect attached to her fully opaque.
    EXPECT_EQ(Get("Sponge").Get<Image>().Color().a, 1);
}

} // namespace
} // namespace larkspur
