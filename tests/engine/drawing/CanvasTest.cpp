/*
 * Checks that drawing and tapping agree: for chosen points the tests compare the pixel on the
 * screen with the object a tap would hit. Scenes are given as XML and shown on a screen of 200 by
 * 200. Order, masks, canvas scaling, cameras and letterboxing are covered, and two tests also
 * expect everything in a single draw call.
 */
#include "engine/graphics/Canvas.h"
#include "DrawingFixture.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/GraphicRaycaster.h"
#include "engine/graphics/TapTarget.h"

namespace engine
{
namespace
{

class CanvasTest : public DrawingTest
{
protected:
    static std::string Hit(float x, float y)
    {
        // Tests count from the middle of the screen, while Raycast counts from its corner; hence
        // the 100 added to both coordinates.
        const GameObject* object = Raycast(Vec2(x, y) + 100.0f);
        return object ? object->Name() : "nothing";
    }
};

TEST_F(CanvasTest, WhatIsDrawnTopmostTakesTheTap)
{
    Show(
        R"(<Object name="raised" size="20 20"><Canvas order="1"/><Image solid="true" color="#00FF00" taps="true"/></Object>
            <Object name="first" size="100 100"><Image solid="true" color="#FF0000" taps="true"/></Object>
            <Object name="second" size="60 60"><Image solid="true" color="#0000FF" taps="true"/></Object>
            <Object name="sunk" size="140 140"><Canvas order="-1"/><Image solid="true" taps="true"/></Object>
            <Object name="hidden" size="200 200" active="false"><Image solid="true" taps="true"/></Object>
            <Object name="flat" size="200 200" scale="0"><Image solid="true" taps="true"/></Object>
            <Object name="label" size="200 200"><Text/></Object>)");
    // The squares reach 10, 30, 50 and 70 from the middle, so each step of 20 leaves one more
    // behind. At 80 only the inactive, the flattened and the text object would remain, and none of
    // them shows or takes a tap.
    const std::tuple<int, Pixel, const char*> expected[] = {{0, kGreen, "raised"},
                                                            {20, kBlue, "second"},
                                                            {40, kRed, "first"},
                                                            {60, kWhite, "sunk"},
                                                            {80, kBlack, "nothing"}};
    for (const auto& [x, color, name] : expected)
    {
        EXPECT_EQ(At(x, 0), color);
        EXPECT_EQ(Hit(x, 0), name);
    }
    EXPECT_EQ(Screen::DrawCalls(), 1);

    // Without its raycaster the raised canvas is still there but lets taps through to the next
    // object below.
    Named("raised").AddComponent<GraphicRaycaster>().SetEnabled(false);
    EXPECT_EQ(Hit(0, 0), "second");
    Named("second").AddComponent<CanvasGroup>().SetTakesTaps(false);
    EXPECT_EQ(Hit(0, 0), "first");
}

TEST_F(CanvasTest, AHandlerMakesItsObjectTakeTaps)
{
    struct Handler : Component, TapTarget
    {
    };
    Show(R"(<Object name="bare" size="400 400"/><Object name="picture"><Image sprite="Test/red"/></Object>)");
    EXPECT_EQ(Hit(0, 0), "nothing");
    Named("bare").AddComponent<Handler>();
    EXPECT_EQ(Hit(0, 0), "bare");
    // The object reaches 200 to each side, so it is the screen's edge that stops this tap.
    EXPECT_EQ(Hit(-110, 0), "nothing") << "on a letterbox bar";
    Named("picture").AddComponent<Handler>();
    EXPECT_EQ(Hit(0, 0), "picture");
    // An explicit setting on the graphic outweighs the handler, and the tap falls through to bare.
    Named("picture").Get<Graphic>().SetTakesTaps(false);
    EXPECT_EQ(Hit(0, 0), "bare");
}

TEST_F(CanvasTest, MasksConfineDrawingAndTapsAlike)
{
    Show(R"(<Object size="200 40" scale="-1 1"><Mask/>
              <Object size="100 100"><Mask radius="50"/>
                <Object name="inner" size="400 400"><Image solid="true" color="#FF0000" taps="true"/></Object>
              </Object>
              <Object name="after" pos="-80 0" size="20 400"><Image solid="true" color="#0000FF" taps="true"/></Object>
              <Object name="free" pos="0 80" size="20 20"><Canvas/><Image solid="true" taps="true"/></Object>
            </Object>)");
    // The outer mask ends at 20 above the middle, so 18 is inside and 22 outside. The radius of 50
    // makes the inner mask a circle: (48, 18) is 51.3 away and thus cut off. The parent's
    // mirroring brings "after" from -80 to 80, where only the outer mask still applies, and the
    // nested canvas of "free" escapes both.
    const std::tuple<int, int, Pixel, const char*> expected[] = {
        {0, 18, kRed, "inner"},   {0, 22, kBlack, "nothing"},  {48, 0, kRed, "inner"}, {48, 18, kBlack, "nothing"},
        {80, 18, kBlue, "after"}, {80, 22, kBlack, "nothing"}, {0, 80, kWhite, "free"}};
    for (const auto& [x, y, color, name] : expected)
    {
        EXPECT_EQ(At(x, y), color) << x << ", " << y;
        EXPECT_EQ(Hit(x, y), name) << x << ", " << y;
    }
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(CanvasTest, ARootCanvasAlwaysShowsItsDesignSize)
{
    ShowRoot(R"(<Canvas minSize="400 800"/><Object name="bar" anchor="top" size="80 40" pivot="0.5 1"/>)");
    // The square screen widens the minimum of 400 by 800 to 800 by 800, four units to a pixel. The
    // bar therefore covers 20 by 10 pixels at the top.
    EXPECT_EQ(root->Size(), Vec2(800, 800));
    EXPECT_EQ(ScreenBounds(Named("bar")), (Rect{{90, 190}, {110, 200}}));
    EXPECT_EQ(ScreenToLocal(*root, {200, 0}), Vec2(400, -400));
}

TEST_F(CanvasTest, ACameraShowsItsOwnCanvasOnTheScreenAndInATexture)
{
    ShowRoot(R"(<Object name="Camera" pos="0.5 0"><Camera size="1" background="#000000"/></Object>
                <Object scale="0.01"><Canvas camera="Camera"/>
                  <Object name="red" pos="0 50"><Image sprite="Test/red" taps="true"/></Object>
                </Object>
                <Object><Canvas minSize="200 200"/><Object><Image sprite="Test/frame"/></Object></Object>)");
    auto& camera = Named("Camera").Get<Camera>();
    // A size of 1 shows one unit above and below the middle, or 100 pixels per unit, which the
    // canvas scale of 0.01 evens out. The camera stands 0.5 to the right, so red appears 50 pixels
    // to the left.
    EXPECT_EQ(At(-50, 50), kRed);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(Hit(-50, 50), "red");
    EXPECT_NEAR(camera.ViewportToWorld({1, 1}).x, 1.5f, 1e-5f);

    camera.SetTarget(RenderTexture::GetTemporary(100, 100));
    camera.Render();
    // In a texture of half the size the shift is 25 pixels, counted here from the top left. The
    // middle is black because the canvas without a camera isn't drawn into it.
    EXPECT_EQ(camera.Target()->Pixels().At(25, 25), kRed);
    EXPECT_EQ(camera.Target()->Pixels().At(50, 50), kBlack);

    camera.SetCullingMask(~1);
    Redraw();
    EXPECT_EQ(At(-50, 50), kBlack);
}

TEST(LetterboxTest, KeepsTheShape)
{
    // At a height of 960 the shape is 540 wide, which leaves 230 on either side. In the last case
    // the bars would be thinner than a pixel, so the whole area is used.
    EXPECT_EQ(Letterbox({1080, 1920}, {1000, 960}), (Rect{{230, 0}, {770, 960}}));
    EXPECT_EQ(Letterbox({1080, 1920}, {540, 1000}), (Rect{{0, 20}, {540, 980}}));
    EXPECT_EQ(Letterbox({1080, 1920}, {559, 993}), (Rect{{0, 0}, {559, 993}}));
}

} // namespace
} // namespace engine
