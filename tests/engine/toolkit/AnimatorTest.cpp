/*
 * Drives Animator components built from XML clips and checks the objects they move. Each test
 * builds a small tree, sets triggers or plays clips by name, then runs frames and compares
 * positions, colours and states with values worked out from the keys. A trigger takes effect when
 * a frame runs, whereas Play with a start point shows its result at once.
 */
#include "ToolkitTest.h"

#include "engine/animation/Animator.h"
#include "engine/base/Xml.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{

class AnimatorTest : public ToolkitTest
{
protected:
    // Puts a Root with the Animator on a new canvas, with A at (10, 20) and B as its children for
    // tracks to target. No frame has run yet on return, so a test can still set triggers before
    // the first one.
    Animator& BuildAnimator(std::string_view clips, std::string_view attributes = {})
    {
        Build(fmt::format(R"(<Object name="Root"><Animator {}>{}</Animator>
            <Object name="A" pos="10 20"><Image/></Object><Object name="B"/></Object>)",
                          attributes, clips));
        return Get("Root").Get<Animator>();
    }
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipThroughItsKeysAndOnToTheNext)
{
    Animator& animator = BuildAnimator(R"(<Clip name="idle"/>
        <Clip name="play" triggers="open" next="bob">
          <Track target="A, B" stagger="0.5" scale="0: 0; 1 InQuad: 2 4"/>
          <Track target="A" color="0: #000000; 1: #FF0000" sprite="0: ; 0.75: UI/app_icon" fill="0.25"/>
          <Track target="B" active="0: false; 0.6: true"/>
        </Clip>
        <Clip name="bob" loop="true"><Track target="A" offset="0: 0 0; 1: 0 100"/></Clip>)");
    const Image& image = Get("A").Get<Image>();
    // The keys span 1 s and the stagger starts B 0.5 s after A, which makes 1.5 s.
    EXPECT_EQ(animator.ClipLength("play"), 1.5f);
    EXPECT_EQ(animator.ClipLength("missing"), 0);

    animator.SetTrigger("open");
    // An unknown trigger or clip name must leave the pending "open" in force.
    animator.SetTrigger("missing");
    animator.Play("missing");
    // One frame starts the clip and thirty more bring it to 0.5 s. InQuad then gives A a y scale
    // of 4 * 0.5 * 0.5 = 1, while the sprite key at 0.75 and B's activation at 0.6 are still
    // ahead.
    Step(31);
    EXPECT_NEAR(Get("A").LocalScale().y, 1, 0.001);
    EXPECT_NEAR(image.Color().r, 0.5, 0.001);
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(image.Sprite(), nullptr);
    EXPECT_FALSE(IsShown("B"));

    Wait(0.5);
    EXPECT_NEAR(Get("B").LocalScale().y, 1, 0.001);
    EXPECT_EQ(image.Sprite(), LoadSprite("UI/app_icon"));

    // The first 0.5 s finish "play", whose last scale stays on B. Then "bob" runs 2.25 s, two
    // loops and a quarter, so A stands at its own 20 plus an offset of 25.
    Wait(0.5 + 2.25);
    EXPECT_EQ(animator.StateName(), "bob");
    EXPECT_EQ(Get("B").LocalScale(), Vec3(2, 4, 1));
    EXPECT_NEAR(PositionOf("A").y, 45, 0.01);
}

TEST_F(AnimatorTest, ActivationRewindsAndTakesOnlyATriggerOfThatFrame)
{
    Animator& animator = BuildAnimator(R"(<Clip name="idle"/><Clip name="play"/>
        <Clip name="stop"><Track alpha="0: 1; 0.1: 0"/></Clip>)");
    GameObject& root = Get("Root");
    animator.SetTrigger("stop");
    Wait(0.5);
    EXPECT_EQ(InheritedAlpha(root), 0);

    root.SetActive(false);
    // The frame that passes while Root is inactive makes this trigger stale, so activation starts
    // again at the first clip with the alpha restored.
    animator.SetTrigger("stop");
    Step();
    root.SetActive(true);
    Step();
    EXPECT_EQ(animator.StateName(), "idle");
    EXPECT_EQ(InheritedAlpha(root), 1);

    root.SetActive(false);
    // No frame lies between this trigger and the activation, so it counts.
    animator.SetTrigger("play");
    root.SetActive(true);
    Step();
    EXPECT_EQ(animator.StateName(), "play");
}

TEST_F(AnimatorTest, AClipCutShortGivesBackWhatOtherCodeHasNotSetSince)
{
    Animator& animator = BuildAnimator(R"(
        <Clip name="sway" loop="true"><Track target="A, B" offset="0: 0 0; 1: 60 0"/></Clip><Clip name="rest"/>)");
    Wait(0.5);
    // As the first clip, "sway" is already under way, so this restarts it in mid-swing. A must
    // still return to its own (10, 20), not to the place where the restart caught it.
    animator.SetTrigger("sway");
    Wait(0.5);
    Get("B").SetLocalPosition(-5, -5);
    animator.SetTrigger("rest");
    Step();
    EXPECT_EQ(PositionOf("A"), Vec2(10, 20));
    EXPECT_EQ(PositionOf("B"), Vec2(-5, -5));
}

TEST_F(AnimatorTest, SharedClipsCanBeReplacedAndACopyAnimatesItself)
{
    // The shared "in" names a target that doesn't exist and isn't optional, so building succeeds
    // only if the inline clip of that name replaces it. The "out" clip may miss its target.
    WriteFileAtomically(ResourcePath("animations/Shared.xml"), R"(<Animator>
        <Clip name="in"><Track target="Nothing" x="0"/></Clip>
        <Clip name="out" length="1" destroy="true"><Track target="Nothing" optional="true" x="0"/></Clip></Animator>)");
    BuildAnimator(R"(<Clip name="in"><Track target="A" x="0: 0; 9: 90"/></Clip>)", "source='Shared'");
    const Handle<GameObject> copy = Get("Root").Clone(&Get("Canvas"));

    // The 1 means the clip's end, not one second: A's x is 90, the value of the key at 9 s. The
    // original's A keeps its 10, since the copy has targets of its own.
    copy->Get<Animator>().Play("in", 1);
    EXPECT_EQ(copy->Child(0).LocalPosition().x, 90);
    EXPECT_EQ(PositionOf("A").x, 10);

    copy->Get<Animator>().SetTrigger("out");
    // At half speed the one-second clip takes 2 s, so the copy is alive at 1.9 s and destroyed by
    // 2.1 s.
    Time::SetScale(0.5f);
    Wait(1.9);
    EXPECT_TRUE(copy);
    Wait(0.2);
    EXPECT_FALSE(copy);
}

TEST_F(AnimatorTest, AMistakeNamesItsFileAndLine)
{
    // Unknown target, unknown attribute, keys out of order, unknown easing and unreadable colour.
    // The line break in the clip text puts the track on the second line of the file.
    for (const char* track : {"target='C' x='0'", "wobble='1'", "x='1: 0; 0: 1'", "x='0 Bouncy: 1'", "color='0: red'"})
        EXPECT_THAT([&] { BuildAnimator(fmt::format("<Clip name='a'>\n<Track {}/></Clip>", track)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(".xml:2")))
            << track;
}

} // namespace
} // namespace engine
