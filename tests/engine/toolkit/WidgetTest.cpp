/*
 * Checks layouts, scrolling, text input and dropdowns by building them from XML and using them as
 * a player would. Layout results are read after a frame has run, since building alone runs none.
 * Positions are measured from the parent's centre with y pointing up, unless a pivot says
 * otherwise, and the expected numbers follow from the sizes in the XML.
 */
#include "ToolkitTest.h"

#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace engine
{
namespace
{

using WidgetTest = ToolkitTest;

TEST_F(WidgetTest, LayoutsPlaceTheirActiveChildren)
{
    // In the first case the group's top is at 150; less 20 of padding and half of First's 50, that
    // gives 105. In the fourth, two cells of 150 with a gap of 20 fit in 400 but a third doesn't,
    // so Last starts a second row at 100 - 120 = -20. Hidden takes no room in any case.
    const struct
    {
        std::string_view layout;
        Vec2 first;
        Vec2 last;
    } cases[] = {
        {R"(<VerticalLayout spacing="10" padding="0 20 0 0"/>)", {0, 105}, {0, -25}},
        {R"(<HorizontalLayout spacing="10" align="0.5 0.5"/>)", {-110, 0}, {110, 0}},
        {R"(<HorizontalLayout align="1 0" padding="5"/>)", {-55, -120}, {145, -120}},
        {R"(<GridLayout cell="150 100" spacing="20" align="0 1"/>)", {-125, 100}, {-125, -20}},
        {R"(<GridLayout cell="100 100" rows="1" align="0 1"/>)", {-150, 100}, {50, 100}},
    };
    for (const auto& [layout, first, last] : cases)
    {
        GameObject& canvas = Build(fmt::format(R"(<Object name="Group" size="400 300">{}
            <Object name="First" size="100 50"/><Object name="Hidden" size="100 50" active="false"/>
            <Object name="Tall" size="100 60"/><Object name="Last" size="100 50"/></Object>)",
                                               layout));
        Step();
        EXPECT_EQ(PositionOf("First"), first) << layout;
        EXPECT_EQ(PositionOf("Last"), last) << layout;
        // The next case uses the same names, so this group must be gone before they are looked up
        // again.
        canvas.DestroyImmediately();
    }
}

TEST_F(WidgetTest, NestedFittersSettleInOneFrameAndAnUnchangedLayoutRests)
{
    Build(R"(<Object name="List" size="200 0" pivot="0.5 1"><VerticalLayout/><SizeFitter/>
               <Object name="Words" size="200 0"><Text text="one"/><SizeFitter/></Object>
               <Object name="Row" size="200 100"/>
             </Object>)");
    Step();
    Text& text = Get("Words").Get<Text>();
    const float oneLine = text.PreferredHeight();
    // The new text changes Words' height, which changes List's height and Row's place. All of it
    // must settle within the single frame that follows.
    text.SetText("one\ntwo\nthree");
    Step();
    EXPECT_GT(text.PreferredHeight(), 2 * oneLine);
    EXPECT_NEAR(Get("List").Size().y, text.PreferredHeight() + 100, 0.01);
    // List's pivot is at its top, so Row's centre lies below by the text's height plus half of
    // Row's 100.
    EXPECT_NEAR(PositionOf("Row").y, -text.PreferredHeight() - 50, 0.01);

    // Moving a child by hand doesn't set off a new layout, so the 77 stays. Hiding Words does, and
    // puts Row back at x 0.
    Get("Row").SetLocalX(77);
    Step();
    EXPECT_EQ(PositionOf("Row").x, 77);
    Get("Words").SetActive(false);
    Step();
    EXPECT_EQ(PositionOf("Row"), Vec2(0, -50));
}

class ScrollTest : public ToolkitTest
{
protected:
    ScrollTest()
    {
        // Rows has its pivot at the top and starts at y 200, the top edge of the view. With 2400
        // units of content in a view of 400, it can scroll from 0 to 2000.
        Build(R"(<Object name="View" size="400 400"><ScrollRect content="Rows"/><Mask/>
                   <Object name="Rows" size="400 2400" pivot="0.5 1" pos="0 200"><Button/></Object>
                 </Object>)");
        Get("Rows").Get<Button>().onClick.Add(kUnowned, [this] { ++clicks; });
        Step();
    }

    float Scrolled() const { return PositionOf("Rows").y - 200; }

    const Vec2 center{384, 640};
    int clicks = 0;
};

TEST_F(ScrollTest, AFlickGlidesOnAndClicksNothing)
{
    Drag(center, center + Vec2(50, -150));
    const float atRelease = Scrolled();
    // The tolerance leaves room for the part of the drag used up before scrolling begins.
    EXPECT_NEAR(atRelease, 150, 20);
    Wait(4);
    const float atRest = Scrolled();
    EXPECT_GT(atRest, atRelease + 100);
    // The drag also went 50 sideways, which this view must ignore.
    EXPECT_EQ(PositionOf("Rows").x, 0);
    EXPECT_EQ(clicks, 0);

    TapAt(center);
    EXPECT_EQ(Scrolled(), atRest);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItSpringsBackFromAnEndAndTheWheelStopsThere)
{
    Drag(center, center + Vec2(0, 300));
    // Pulled 300 past its start, the content follows only part of the way, and then returns
    // exactly to 0.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    TurnWheel(center, -100);
    // Unlike a drag, the wheel stops at the end without overshooting.
    EXPECT_EQ(Scrolled(), 2000);
    // Content shorter than the view has nowhere to scroll, so it must return to the start.
    Get("Rows").SetSize({400, 100});
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(WidgetTest, AnInputFieldTakesTypingWhileItIsEdited)
{
    Build(R"(<Object name="Field" size="300 60"><InputField label="Field" value="a" maxLength="3"/><Text/></Object>
             <Object name="Number" pos="0 200" size="300 60"><InputField digitsOnly="true"/></Object>)");
    // No field is being edited yet, so this goes nowhere.
    Type("ignored");
    Tap("Field");
    // The limit of 3 counts characters, not bytes: "a屋é" fits and "!" is dropped. Backspace then
    // removes the whole "é".
    Type("屋é!");
    HitKey(Key::Backspace);
    Tap("Number");
    // Only the digits are kept, so even the minus sign is lost. Return ends the editing, and the 7
    // typed later has no effect.
    Type("-4x2");
    HitKey(Key::Return);
    Type("7");
    EXPECT_EQ(TextOf("Field"), "a屋");
    EXPECT_EQ(Get("Number").Get<InputField>().Value(), "42");
}

TEST_F(WidgetTest, ADropdownReportsOnlyAChangedChoice)
{
    Build(R"(<Object name="Pick" pos="300 -600" size="200 50">
               <Dropdown caption="Pick" options="a, b, c, d, e, f, g, h, i, j, k, l"/><Text text="None"/></Object>)");
    auto& dropdown = Get("Pick").Get<Dropdown>();
    std::vector<int> reported;
    dropdown.onValueChanged.Add(kUnowned, [&](int index) { reported.push_back(index); });

    Tap("Pick");
    // The first option is already the current value, so choosing it reports nothing and leaves the
    // text alone.
    Tap("a");
    EXPECT_EQ(TextOf("Pick"), "None");

    Tap("Pick");
    TapAt({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());

    Tap("Pick");
    // The list shows only part of its options, so "l" has to be scrolled into view before it can
    // be tapped.
    EXPECT_FALSE(IsTappable("l"));
    TurnWheel(CenterOf("a"), -10);
    Tap("l");
    EXPECT_EQ(TextOf("Pick"), "l");
    EXPECT_FALSE(IsShown("DropdownList"));

    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(TextOf("Pick"), "b");
    // Only "l", index 11 counting from zero, was reported; setting the value without notice
    // changed just the text.
    EXPECT_THAT(reported, testing::ElementsAre(11));
}

} // namespace
} // namespace engine
