/*
 * Checks UI widgets by putting them on a canvas, in most cases playing touches on them, and
 * comparing what comes back: callbacks heard, poses shown, addresses opened, content scrolled, or
 * the bounds of a mesh or rect. The fixture's constructor calls Boot before the test body runs,
 * and Add hangs a new object named Widget under the canvas, so touches reach it by that name or at
 * kCenter. The message box and the screen-fitting test make their own objects instead.
 */
#include "core/CoreTest.h"

#include "core/dialogs/HyperlinkText.h"
#include "core/dialogs/MessageBox.h"
#include "core/widgets/CustomButton.h"
#include "core/widgets/ScreenFitting.h"
#include "core/widgets/TextDecorators.h"
#include "core/widgets/UGUIEvent.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Screen.h"
#include "engine/system/AddressOpener.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;

class WidgetsTest : public CoreTest
{
protected:
    static constexpr Vec2 kCenter{540, 960};
    static constexpr Vec2 kOutside{100, 100};

    WidgetsTest() { Boot(); }

    // The default size of 300 by 200 keeps kCenter inside the widget and kOutside clear of it. A
    // sideways drag of 80 from the centre also stays within the half width of 150.
    template <class T>
    T& Add(Vec2 size = {300, 200})
    {
        GameObject& object = GameObject::Create("Widget", mCanvas.Get());
        object.SetSize(size);
        return object.AddComponent<T>();
    }
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenReleasedWhilePressed)
{
    CustomButton& button = Add<CustomButton>();
    std::string heard;
    button.onTouchBegin.Add(kUnowned, [&] { heard += '('; });
    button.onTouchEnd.Add(kUnowned, [&] { heard += ')'; });
    button.onClickedEvent.Add(kUnowned, [&](const PointerEvent&) { heard += 'e'; });
    Tap("Widget");
    EXPECT_EQ(std::exchange(heard, {}), "(e)");

    // From here on onClick has a listener, and onClickedEvent, though still subscribed, is no
    // longer heard: the expected strings hold c and no e.
    button.onClick.Add(kUnowned, [&] { heard += 'c'; });
    Drag(kCenter, kOutside);
    EXPECT_EQ(std::exchange(heard, {}), "()");

    // Leaving the button ends the touch and coming back begins a new one, so the release still
    // clicks: () for the first visit, (c) for the second.
    Press(kCenter);
    MoveTo(kOutside);
    MoveTo(kCenter);
    Release();
    EXPECT_EQ(std::exchange(heard, {}), "()(c)");

    Press(kCenter, PointerButton::Right);
    Release(PointerButton::Right);
    button.setEnable(false);
    TapAt(kCenter);
    EXPECT_EQ(heard, "");
}

TEST_F(WidgetsTest, PressEffectsComeAndGoWhileTimeStandsStill)
{
    using enum CustomButton::TouchAction;
    CustomButton& button = Add<CustomButton>();
    GameObject& object = button.Object();
    const auto pose = [&] {
        return fmt::format("{:.2f} {:.2f} {:.0f}", InheritedAlpha(object), object.LocalScale().x,
                           object.LocalPosition().y);
    };
    // With scaled time stopped, the poses are reached within 0.2 s only if the effects run on
    // unscaled time.
    Time::SetScale(0);
    for (const auto& [action, pressed] :
         {std::pair{Fade, "0.30 1.00 0"}, {Scale, "1.00 1.05 0"}, {UpMove, "1.00 1.00 9"}})
    {
        button.touchAction = action;
        Press(kCenter);
        Wait(0.2);
        EXPECT_EQ(pose(), pressed);
        Release();
        Wait(0.2);
        EXPECT_EQ(pose(), "1.00 1.00 0");
    }
}

TEST_F(WidgetsTest, TheTapCatcherTakesNoDragAndNoOtherButtonForAClick)
{
    int clicks = 0;
    Add<UGUIEvent>().onClick.Add(kUnowned, [&](const PointerEvent&) { ++clicks; });
    Drag(kCenter, kCenter + Vec2(80, 0));
    Press(kCenter, PointerButton::Right);
    Release(PointerButton::Right);
    EXPECT_EQ(clicks, 0);
    TapAt(kCenter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, LinksOpenWhereTheyAreDrawn)
{
    Lines opened;
    AddressOpener::SetLauncher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    HyperlinkText& text = Add<HyperlinkText>({300, 400});
    text.SetText("请阅读 <a href=https://example.com/a>terms</a> and "
                 "<a href=https://example.com/b>a policy that has a long name</a>");
    const auto links = text.Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(text.Boxes(links[0]).size(), 1u);
    EXPECT_GE(text.Boxes(links[1]).size(), 2u);

    // Boxes are in the text's local space. LocalToScreen and TapAt count y from opposite edges,
    // hence the flip by the screen height.
    const auto tapLocal = [&](Vec2 point) {
        const Vec2 screen = LocalToScreen(text.Object()).Apply(point);
        TapAt({screen.x, Screen::Size().y - screen.y});
    };
    tapLocal(text.Boxes(links[1]).back().Center());
    tapLocal(text.Boxes(links[0]).front().Center());
    // The first three characters stand before the first link, so this tap must add nothing to the
    // opened addresses.
    tapLocal(text.CharacterBoxes(0, 3).front().Center());
    EXPECT_THAT(opened, ElementsAre("https://example.com/b", "https://example.com/a"));

    // A space in the address, an empty address, a missing end tag and a tag that never closes
    // leave the text as typed.
    for (const char* broken : {"<a href=a b>x</a>", "<a href=>x</a>", "<a href=a>x", "<a href=a"})
        EXPECT_EQ(text.GetOutputText(broken), broken);
}

TEST_F(WidgetsTest, AMessageBoxScrollsToTheEndOfALongText)
{
    MessageBox::Create(Join(Lines(40, "A line"), "\n"));
    Wait(0.5);
    // Six drags of 500 each; the wait after them lets the scrolling settle before the edges are
    // compared.
    for (int i = 0; i < 6; ++i)
        Drag(kCenter + Vec2(0, 150), kCenter - Vec2(0, 350));
    Wait(2);
    EXPECT_GT(Get("Content").Size().y, 3 * Get("Viewport").Size().y);
    EXPECT_NEAR(ScreenRect(Get("Content")).max.y, ScreenRect(Get("Viewport")).max.y, 2);
    Tap("confirm");
    EXPECT_FALSE(IsShown("MessageBox"));
}

TEST_F(WidgetsTest, AnUnderlineSpansTheTextAndSkipsAnEmptyOne)
{
    Text& text = Add<Text>();
    text.SetText("Terms");
    // Taken before the underline is added, because the line itself extends the mesh, by 4 below
    // the letters.
    const Rect letters = text.CurrentMesh().Bounds();
    text.Object().AddComponent<UGUIUnderLine>();
    EXPECT_EQ(text.CurrentMesh().Bounds(), (Rect{letters.min - Vec2(0, 4), letters.max}));
    text.SetText("");
    EXPECT_EQ(text.CurrentMesh().VertexCount(), 0u);
}

TEST_F(WidgetsTest, FitsToTheScreenAndItsSafeArea)
{
    GameObject& drawn = GameObject::Create("Drawn");
    drawn.AddComponent<Canvas>().SetWorldCamera(&GameObject::Create("Camera").AddComponent<Camera>());
    drawn.AddComponent<CanvasScalerAdjust>();
    EXPECT_FLOAT_EQ(drawn.Size().x, 768);
    EXPECT_FLOAT_EQ(drawn.Size().y, 1365);

    // The safe area leaves out 1920 - 1728 = 192 at the top, a tenth of the screen height, which
    // makes 136.5 of the canvas height of 1365.
    Screen::SetSafeArea({{0, 0}, {1080, 1728}});
    GameObject& safe = GameObject::Create("Safe", &drawn);
    safe.SetAnchors(Vec2(0), Vec2(1));
    safe.AddComponent<ScreenAdapter>();
    EXPECT_NEAR(safe.OffsetMax().y, -136.5, 0.1);
    EXPECT_NEAR(safe.OffsetMin().y, 0, 0.1);
}

} // namespace
} // namespace larkspur
