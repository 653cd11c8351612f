/*
 * Sends presses, moves, wheel-free drags and keys through the driver and checks which object
 * answers. The fixture nests a Front button in a larger Back button and logs clicks by name in one
 * string, so a test sees at once who was clicked and in what order. A spy component does the same
 * for the individual pointer callbacks.
 */
#include "ToolkitTest.h"

#include "engine/ui/Button.h"

namespace engine
{
namespace
{

// Appends a word for each callback, so one string comparison checks both which calls came and
// their order.
class PointerSpy : public Component, public PressHandler, public DragHandler
{
public:
    void OnPointerDown(const PointerEvent&) override { seen += "down "; }
    void OnPointerUp(const PointerEvent&) override { seen += "up "; }
    void OnPointerClick(const PointerEvent&) override { seen += "click "; }
    void OnPointerCancel(const PointerEvent&) override { seen += "cancel "; }
    void OnBeginDrag(const PointerEvent&) override { seen += "begin "; }
    void OnDrag(const PointerEvent& event) override { seen += event.IsOverPressed() ? "inside " : "outside "; }
    void OnEndDrag(const PointerEvent&) override { seen += "end "; }
    // Lets a test choose whether an enclosing scroll view may take over the drag.
    bool YieldsToScrolling() const override { return yields; }

    std::string seen;
    bool yields = false;
};

class PointerTest : public ToolkitTest
{
protected:
    PointerTest()
    {
        // Badge sits 150 to the right, outside Front's half width of 100, yet is Front's child. A
        // tap on it can reach Front only by bubbling up the tree, not by position.
        Build(R"(<Object name="Back" size="600 600"><Button/>
                   <Object name="Front" size="200 200"><Button pressScale="0.9"/>
                     <Object name="Badge" pos="150 0" size="50 50"><Image solid="true" taps="true"/></Object>
                   </Object>
                 </Object>)");
        // The name is captured by value because the loop variable is gone by the time a click
        // arrives.
        for (const std::string name : {"Back", "Front"})
            Get(name).Get<Button>().onClick.Add(kUnowned, [this, name] { clicks += name; });
        Step();
    }

    std::string clicks;
};

TEST_F(PointerTest, ATapGoesToTheTopmostObjectAndBubblesToItsButton)
{
    Tap("Front");
    Tap("Badge");
    Tap("Back"); // its centre is covered, so the driver aims beside it
    // Back covers 84 to 684 across the 768-wide screen, so nothing lies at this corner.
    EXPECT_EQ(TapAt({5, 5}), 0u);
    EXPECT_EQ(clicks, "FrontFrontBack");
}

TEST_F(PointerTest, ADisabledButtonSwallowsItsTap)
{
    Button& front = Get("Front").Get<Button>();
    // Whether disabled or merely not interactable, Front must keep the tap from falling through to
    // Back, which would log a click.
    front.SetEnabled(false);
    EXPECT_FALSE(IsTappable("Front"));
    Tap("Front");

    front.SetEnabled(true);
    front.SetInteractable(false);
    EXPECT_FALSE(IsTappable("Front"));
    Tap("Front");
    EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, OnlyAPrimaryReleaseOverThePressedButtonClicks)
{
    const Vec2 center = CenterOf("Front");
    // Front reaches 100 from its centre. A release 200 away lands on Back and clicks neither
    // button, while the later one 60 away is still over Front and clicks.
    Drag(center, center + Vec2(0, 200));
    Press(center, PointerButton::Right);
    Release(PointerButton::Right);
    Press(center);
    SetFocus(false);
    Release();
    EXPECT_EQ(clicks, "");

    Drag(center, center + Vec2(0, 60));
    EXPECT_EQ(clicks, "Front");
}

TEST_F(PointerTest, QuickTapsLeaveTheButtonAtItsOwnScale)
{
    Get("Front").SetLocalScale(2);
    Press(CenterOf("Front"));
    Wait(0.2);
    EXPECT_FLOAT_EQ(Get("Front").LocalScale().x, 1.8f);
    Release();
    // The second tap comes while the first is still easing back. If it took the scale of that
    // moment as the button's own, the button would end up smaller than 2.
    Tap("Front");
    Tap("Front");
    Wait(0.2);
    EXPECT_FLOAT_EQ(Get("Front").LocalScale().x, 2);
}

TEST_F(PointerTest, AHandlerMayDestroyItsButtonOrThrow)
{
    Event<>& onClick = Get("Front").Get<Button>().onClick;
    // Handlers run in the order they were added: the fixture's logs "Front", this one throws, and
    // the next still runs and destroys the button along with the event being dispatched. The
    // second tap then finds Back at the same point.
    onClick.Add(kUnowned, [] { throw std::runtime_error("handler failed"); });
    onClick.Add(kUnowned, [this] { Get("Front").DestroyImmediately(); });
    const Vec2 center = CenterOf("Front");
    TapAt(center);
    TapAt(center);
    ExpectError("handler failed");
    EXPECT_EQ(clicks, "FrontBack");
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdAndKnowsWhatIsUnderIt)
{
    auto& spy = Get("Front").AddComponent<PointerSpy>();
    const Vec2 center = CenterOf("Front");
    Press(center);
    // Four units stay below the drag threshold, so nothing is reported yet.
    MoveTo(center + Vec2(4, 0));
    EXPECT_EQ(spy.seen, "down ");
    MoveTo(center + Vec2(0, 200));
    // Badge belongs to Front's subtree, so the pointer counts as inside again. The release
    // therefore still gives a click, between "up" and "end".
    MoveTo(CenterOf("Badge"));
    Release();
    EXPECT_EQ(spy.seen, "down begin outside inside up click end ");
}

TEST_F(PointerTest, AScrollViewTakesTheDragOfAnItemThatYieldsIt)
{
    Build(
        R"(<Object name="View" size="300 300"><ScrollRect content="Item"/><Object name="Item" size="300 900"/></Object>)");
    auto& spy = Get("Item").AddComponent<PointerSpy>();
    spy.yields = true;
    Drag(CenterOf("View"), CenterOf("View") + Vec2(0, 140));
    // Once the view takes over, the item gets a cancel in place of drag, up and click calls.
    EXPECT_EQ(spy.seen, "down cancel ");
    EXPECT_LT(PositionOf("Item").y, -100);
}

TEST_F(PointerTest, KeyChangesLastOneFrameAndLosingTheFocusIsNoRelease)
{
    SetKey(*KeyFromName("Left Ctrl"), true);
    EXPECT_TRUE(Input::WasKeyPressed(Key::LeftCtrl));
    // A second press without a release is no new press, though the key stays held.
    SetKey(Key::LeftCtrl, true); // the keyboard's repeat
    EXPECT_FALSE(Input::WasKeyPressed(Key::LeftCtrl));
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftCtrl));

    HitKey(*KeyFromName("Escape"));
    EXPECT_TRUE(Input::WasBackReleased());
    SetKey(Key::Escape, true);
    // Losing the focus lets go of the held keys silently, so the Escape release that follows
    // doesn't count as going back.
    SetFocus(false);
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftCtrl));
    SetKey(Key::Escape, false);
    EXPECT_FALSE(Input::WasBackReleased());
}

} // namespace
} // namespace engine
