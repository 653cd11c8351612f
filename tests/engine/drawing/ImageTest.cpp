/*
 * Draws small scenes into a 200 by 200 picture and checks single pixels, the number of draw calls
 * and the state of the picture cache. Most tests put objects on the canvas with Show, which also
 * captures, then change something, call Redraw and read the new picture with At. The expected
 * coordinates follow from the sprites that the fixture writes, with the canvas centre at (0, 0)
 * and y upwards. The last test needs no engine and fills a rectangle packer directly.
 */
#include "DrawingFixture.h"
#include "engine/base/Xml.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/graphics/MeshModifier.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/SpriteAtlas.h"

#include <random>
#include <thread>

namespace engine
{
namespace
{

using ImageTest = DrawingTest;

TEST_F(ImageTest, PicturesLandWhereTheyBelong)
{
    struct Case
    {
        // Begins inside the opening tag of the object: attributes come first, then the bracket
        // that closes the tag, then the component. The loop below adds the two ends.
        const char* object;
        std::vector<std::tuple<int, int, Pixel>> pixels;
    };
    // The red sprite is 40 units wide, so at 50 it covers 30 to 69. In the sliced frame the red
    // edge stays 10 units wide whatever the size: at a width of 160 it ends at -70, between the
    // probes at -72 and -68. Unsliced, it stretches to a third of the width and ends near -27. A
    // radial fill runs clockwise from the top, so 0.625 is 225 degrees: (-5, -15) lies at about
    // 198 and is filled, (-15, -5) at about 252 and is not.
    const Case cases[] = {
        {R"(pos="50 50"><Image sprite="Test/red"/>)",
         {{30, 30, kRed}, {69, 69, kRed}, {29, 50, kBlack}, {50, 70, kBlack}}},
        {R"(><Image sprite="Test/corner"/>)", {{31, 41, kGreen}, {49, 49, kGreen}, {28, 45, kBlack}, {40, 38, kBlack}}},
        {R"(rotation="90"><Image sprite="Test/corner"/>)", {{-45, 40, kGreen}, {40, 45, kBlack}}},
        {R"(scale="-1 1"><Image sprite="Test/corner"/>)", {{-40, 45, kGreen}, {40, 45, kBlack}}},
        {R"(size="160 100"><Image sprite="Test/frame"/>)",
         {{-72, 0, kRed}, {-68, 0, kBlue}, {0, 42, kRed}, {0, 38, kBlue}}},
        {R"(size="160 100"><Image sprite="Test/frame" sliced="false"/>)", {{-40, 0, kRed}, {0, 0, kBlue}}},
        {R"(size="160 60"><Image sprite="Test/red" preserveAspect="true"/>)", {{28, 28, kRed}, {32, 0, kBlack}}},
        {R"(size="50 50"><Image/>)", {{0, 0, kBlack}}},
        {R"(size="50 50"><Image solid="true" color="#0000FF"/>)", {{24, -25, kBlue}, {25, 0, kBlack}}},
        {R"(><Image sprite="Test/red" fillAmount="0.25"/>)", {{-11, 0, kRed}, {-9, 0, kBlack}}},
        {R"(><Image sprite="Test/red" fillAmount="0.25" fill="vertical" fillReversed="true"/>)",
         {{0, 11, kRed}, {0, 9, kBlack}}},
        {R"(><Image sprite="Test/red" fillAmount="0.625" fill="radial"/>)",
         {{18, 18, kRed}, {18, -18, kRed}, {-5, -15, kRed}, {-15, -5, kBlack}, {-10, 10, kBlack}}},
        {R"(><Image sprite="Test/red" fillAmount="0.25" fill="radial" fillReversed="true"/>)",
         {{-10, 10, kRed}, {10, 10, kBlack}, {-10, -10, kBlack}}},
        {R"(><Image sprite="Test/red" material="gray"/>)", {{0, 0, {76, 76, 76, 255}}}},
        {R"(><Image sprite="Test/red" material="mask"/>)", {{19, 19, kBlack}}},
        {R"(><Image sprite="Test/red" material="mask" maskIn="0.5"/>)",
         {{16, 0, kRed}, {-12, -12, kRed}, {0, 12, kBlack}}},
        {R"(><Image sprite="Test/red" material="mask" maskIn="1"/>)", {{0, 0, kRed}}},
        {R"(><Image sprite="Test/red" material="mask" maskIn="1" maskOut="0.5"/>)", {{16, 0, kRed}, {0, 12, kBlack}}},
    };
    for (const Case& c : cases)
    {
        Show(fmt::format("<Object {}</Object>", c.object));
        for (const auto& [x, y, expected] : c.pixels)
            EXPECT_THAT(At(x, y), IsNear(expected)) << c.object << " at " << x << ", " << y;
    }
}

TEST_F(ImageTest, AlphasMultiplyAndLightAdds)
{
    // Both alphas of 0.5 give 0.25, so red is 255 / 4 = 64 and the blue behind keeps 191. Additive
    // red adds 128 and leaves the blue at 255.
    Show(R"(<Object size="200 200"><Image solid="true" color="#0000FF"/></Object>
            <Object pos="-50 0"><CanvasGroup alpha="0.5"/><Object><Image sprite="Test/red" alpha="0.5"/></Object></Object>
            <Object pos="50 0"><Image sprite="Test/red" material="additive" alpha="0.5"/></Object>)");
    EXPECT_THAT(At(-50, 0), IsNear(Pixel{64, 0, 191, 255}));
    EXPECT_THAT(At(50, 0), IsNear(Pixel{128, 0, 255, 255}));
    // A solid colour, a sprite and an additive sprite must not split the batch.
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(ImageTest, FineDetailIsAveragedWhenDrawnSmall)
{
    // At 4 pixels a unit, one screen pixel covers four columns, one of them white: 255 / 4 is
    // about 64. Reading a single column would give 0 or 255.
    Show(R"(<Object><Image sprite="Test/stripes"/></Object>)");
    EXPECT_THAT(At(3, 0), IsNear(Pixel{64, 64, 64, 255}));
}

TEST_F(ImageTest, MissingAndDamagedSprites)
{
    // Asking for a sprite that does not exist gives null, whether the name or its whole atlas is
    // unknown, whereas a scene that names one fails to load.
    EXPECT_EQ(LoadSprite("Test/none"), nullptr);
    EXPECT_EQ(LoadSprite("None/red"), nullptr);
    EXPECT_EQ(LoadAtlas("UI/Test")->Find("red"), LoadSprite("Test/red"));
    EXPECT_THROW(Show(R"(<Object><Image sprite="Test/none"/></Object>)"), AssetError);

    // The atlas lists this sprite, so the scene loads, and the fault appears only when the picture
    // is read.
    Show(R"(<Object><Image sprite="Test/damaged"/></Object>)");
    Redraw();
    EXPECT_EQ(At(0, 0), kBlack);
    // Two captures must log one error. The exchange also empties the list, which the fixture's
    // destructor requires.
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("damaged.png")));
}

TEST_F(ImageTest, UnloadedPixelsComeBack)
{
    // The text makes the test cover glyph pixels as well as those of a sprite file.
    Show(R"(<Object><Image sprite="Test/frame"/></Object><Object pos="0 50"><Text text="Hi"/></Object>)");
    const Bitmap before = picture;
    UnloadUnusedAssets();
    // Nothing stays resident although the scene still uses the sprite and the text, so the next
    // capture has to fetch both again.
    EXPECT_EQ(SheetCache::Instance().ResidentBytes(), 0u);
    Redraw();
    EXPECT_TRUE(picture.pixels == before.pixels);
}

TEST_F(ImageTest, AWindowsFrameDoesNotWaitForPicturesToBeRead)
{
    Show(R"(<Object><Image sprite="Test/red"/></Object>)");
    SheetCache& cache = SheetCache::Instance();
    // Loaded but not shown yet, so its pixels are not resident, unlike those of red, which Show
    // has just captured.
    const Sprite& corner = *LoadSprite("Test/corner");
    cache.LimitLoading(1);
    EXPECT_EQ(corner.Resolve({}), nullptr);
    EXPECT_NE(LoadSprite("Test/red")->Resolve({}), nullptr) << "what is resident still shows";
    // Asks again every 10 milliseconds, for about 5 seconds at most, so that a slow disk does not
    // fail the test.
    const auto shows = [&] {
        for (int frame = 0; frame < 500 && !corner.Resolve({}); ++frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return corner.Resolve({}) != nullptr;
    };
    EXPECT_TRUE(shows());

    const Sprite& frame = *LoadSprite("Test/frame");
    // With a limit of 0 even a picture that has had 100 milliseconds to be read stays out. The
    // limit still holds at the Show below, so the capture must get past it.
    cache.LimitLoading(0);
    EXPECT_EQ(frame.Resolve({}), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(frame.Resolve({}), nullptr) << "a frame that has spent its time takes in nothing";
    Show(R"(<Object><Image sprite="Test/frame"/></Object>)");
    EXPECT_EQ(At(0, 0), kBlue) << "a capture waits for every picture";
}

TEST_F(ImageTest, MeshIsRebuiltOnlyForWhatChangesIt)
{
    struct Underline : MeshModifier
    {
        void ModifyMesh(Mesh& mesh, const Graphic& graphic) override
        {
            ++rebuilds;
            const Rect bounds = mesh.Bounds();
            // A bar 2 units high that starts 2 below the mesh. The sprite ends at y = -20, so the
            // bar covers -24 to -22 and the probe at -23 hits it.
            mesh.AddQuad({bounds.min - Vec2(0, 4), {bounds.max.x, bounds.min.y - 2}}, graphic.VertexColor());
        }
        int rebuilds = 0;
    };
    Show(R"(<Object name="a"><Image sprite="Test/red"/></Object>)");
    const auto& underline = Named("a").AddComponent<Underline>();
    Redraw();
    EXPECT_EQ(At(0, -23), kWhite);

    Named("a").SetLocalX(5);
    tween::Fade(Named("a").Get<Image>(), 0.5f, 0.01f);
    // Longer than the fade of 0.01, so the tween has reached 0.5 when the picture is taken.
    engine.Step(0.02);
    Redraw();
    // Moved by 5, the sprite reaches x = 25. The probe at 22 was outside before, so this proves
    // both the move and the fade.
    EXPECT_THAT(At(22, 0), IsNear(Pixel{128, 0, 0, 255}));
    // The one rebuild is that of the first Redraw after the modifier was added; position and alpha
    // cause none. A new size changes the vertices and must cause the second.
    EXPECT_EQ(underline.rebuilds, 1);

    Named("a").SetSize({60, 60});
    Redraw();
    EXPECT_EQ(underline.rebuilds, 2);
}

TEST_F(ImageTest, RawImageFollowsItsTextureAndThePoolWaitsForTheLastUser)
{
    Show(R"(<Object name="video" size="50 50"><RawImage/></Object>)");
    auto& image = Named("video").Get<RawImage>();
    std::shared_ptr<RenderTexture> texture = RenderTexture::GetTemporary(4, 4);
    // Kept only to compare identities; it owns nothing.
    const RenderTexture* address = texture.get();
    image.SetTexture(texture);
    // The first two frames each change the size of the texture, the third only its contents, so
    // both ways of updating are covered.
    for (const Bitmap& frame : {Bitmap(8, 2, kGreen), Bitmap(4, 4, kRed), Bitmap(4, 4, kBlue)})
    {
        texture->SetPixels(frame);
        Redraw();
        EXPECT_EQ(At(20, 20), frame.At(0, 0));
    }

    // The image still holds the texture, so the pool must hand out another one until the image
    // lets go.
    RenderTexture::ReleaseTemporary(std::move(texture));
    EXPECT_NE(RenderTexture::GetTemporary(4, 4).get(), address);
    image.SetTexture(nullptr);
    texture = RenderTexture::GetTemporary(4, 4);
    EXPECT_EQ(texture.get(), address);
    // A texture that comes back from the pool must have lost the blue of its last use.
    EXPECT_EQ(texture->Pixels().At(0, 0), Pixel{});
}

TEST_F(ImageTest, WhatOverlapsNothingJoinsTheDrawCallOfItsSheet)
{
    // The sprites share a page; the three videos show one texture, which has a sheet of its own.
    Show(R"(<Object pos="-75 60"><Image sprite="Test/red"/></Object>
            <Object name="a" pos="-25 60" size="40 40"><RawImage/></Object>
            <Object pos="25 60"><Image sprite="Test/red"/></Object>
            <Object name="b" pos="75 60" size="40 40"><RawImage/></Object>
            <Object pos="-40 -40"><Image sprite="Test/red"/></Object>
            <Object name="c" pos="-25 -25" size="40 40"><RawImage/></Object>
            <Object pos="-10 -10"><Image sprite="Test/red"/></Object>)");
    // One texture for all three images, so that they can share a call.
    const auto blue = std::make_shared<RenderTexture>(Bitmap(4, 4, kBlue));
    for (const char* name : {"a", "b", "c"})
        Named(name).Get<RawImage>().SetTexture(blue);
    // In scene order the two sheets alternate seven times. Three calls suffice: three sprites,
    // then the three videos, then the last sprite, which must stay above the video it overlaps.
    Redraw();

    const std::tuple<int, int, Pixel> expected[] = {{-75, 60, kRed},  {-25, 60, kBlue}, {25, 60, kRed},
                                                    {75, 60, kBlue},  {-50, -50, kRed}, {-35, -35, kBlue},
                                                    {-20, -20, kRed}, {0, 0, kRed},     {5, -35, kBlack}};
    for (const auto& [x, y, color] : expected)
        EXPECT_EQ(At(x, y), color) << x << ", " << y;
    // The top row in one call a sheet; below, the video between the two sprites that it overlaps.
    EXPECT_EQ(Screen::DrawCalls(), 3);
}

TEST_F(ImageTest, AFullPageGrowsSoThatAFramesPicturesStayInOneDrawCall)
{
    // Each sprite takes about a twelfth of a new page, with its coarser levels.
    constexpr int kSprites = 16;
    // Neighbours stand 12 units apart while each is 250 wide, so they overlap heavily and their
    // order must be kept within the one call.
    constexpr int kStrip = 12;
    std::string atlas;
    // Only red varies, from 0 to 225, in steps of 15 that IsNear can tell apart.
    const auto color = [](int i) { return Pixel{static_cast<unsigned char>(15 * i), 200, 100, 255}; };
    for (int i = 0; i < kSprites; ++i)
    {
        WriteFileAtomically(ResourcePath(fmt::format("sprites/Pages/{}.png", i)),
                            Bitmap(500, 500, color(i)).EncodePng());
        atlas += fmt::format("{}\t250\t250\t2\t0\t0\t500\t500\t0\t0\t0\t0\n", i);
    }
    WriteFileAtomically(ResourcePath("sprites/Pages.atlas"), atlas);

    // Each shows a strip of itself left of the next one.
    std::string objects;
    // Half of 250 is 125, so the left edge of sprite i lies at 25 + 12i - 125 = -100 + 12i, and
    // the next sprite covers it from 12 units further on.
    for (int i = 0; i < kSprites; ++i)
        objects += fmt::format(R"(<Object pos="{} 0"><Image sprite="Pages/{}"/></Object>)", 25 + kStrip * i, i);
    Show(objects);
    for (int i = 0; i < kSprites; ++i)
        EXPECT_THAT(At(-100 + kStrip * i + kStrip / 2, 0), IsNear(color(i))) << i;
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST(SkylinePackerTest, FillsMostOfThePageWithoutOverlapAsItGrows)
{
    constexpr int kSide = 256;
    SkylinePacker packer({kSide, kSide});
    // A fixed seed, so each run places the same rectangles.
    std::mt19937 random(1);
    // One counter for each cell of the largest page, 512 by 512. It is kept from one size to the
    // next, so a new rectangle that lands on one placed before the growth is found too.
    std::vector<int> uses(4 * kSide * kSide);
    for (const glm::ivec2 size : {glm::ivec2(kSide, kSide), {2 * kSide, kSide}, {2 * kSide, 2 * kSide}})
    {
        packer.Grow(size);
        int placed = 0;
        // 600 tries for each 256 by 256 cells. A rectangle averages about 240 cells, so over twice
        // the area is offered and the packer has to refuse some.
        for (int i = 0; i < 600 * size.x * size.y / (kSide * kSide); ++i)
        {
            const glm::ivec2 rectangle(1 + random() % 30, 1 + random() % 30);
            const std::optional<glm::ivec2> corner = packer.Place(rectangle.x, rectangle.y);
            if (!corner)
                continue;
            ++placed;
            ASSERT_LE(corner->x + rectangle.x, size.x);
            ASSERT_LE(corner->y + rectangle.y, size.y);
            // Rows are 512 cells long whatever the present size, so earlier counts keep their
            // places.
            for (int cell = 0; cell < rectangle.x * rectangle.y; ++cell)
                ++uses[(corner->y + cell / rectangle.x) * 2 * kSide + corner->x + cell % rectangle.x];
        }
        EXPECT_GT(placed, 0) << size.x << "x" << size.y;
        EXPECT_EQ(std::ranges::max(uses), 1);
        EXPECT_GT(std::ranges::count(uses, 1), size.x * size.y * 2 / 3);
    }
}

} // namespace
} // namespace engine
