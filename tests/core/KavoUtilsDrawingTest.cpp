/*
 * Checks helpers against drawn frames and a fixed screen: safe area margins, moving a skinned mesh
 * to other bones, camera snapshots and layer changes. The second test is one chain, in which the
 * moved mesh is drawn, captured and then hidden by its layer.
 */
#include "core/KavoUtils.h"
#include "engine/drawing/DrawingFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace larkspur
{
namespace
{

using KavoUtilsDrawingTest = DrawingTest;

TEST_F(KavoUtilsDrawingTest, SafeAreaInsetsAreFractionsOfTheScreen)
{
    Screen::SetSafeArea({{10, 20}, {170, 160}});
    // The area is given by its two corners, and each margin is divided by the screen's 200 units:
    // 10 / 200 on the left, (200 - 170) / 200 on the right.
    EXPECT_FLOAT_EQ(KavoUtils::safeAreaLeft(), 0.05f);
    EXPECT_FLOAT_EQ(KavoUtils::safeAreaBottom(), 0.1f);
    EXPECT_FLOAT_EQ(KavoUtils::safeAreaRight(), 0.15f);
    EXPECT_FLOAT_EQ(KavoUtils::safeAreaTop(), 0.2f);
}

TEST_F(KavoUtilsDrawingTest, ASnapshotShowsASkinOnItsNewBones)
{
    ShowRoot(R"(<Camera size="100" background="#000000"/>
                <Object name="skin">
                  <Object name="body"><SkinnedMeshRenderer sprite="Test/red" bones="hip, tail, neck" rootBone="hip"/></Object>
                  <Object name="hip"/><Object name="tail"/><Object name="neck"/>
                </Object>)");
    const Handle<GameObject> skin = Named("skin");
    const std::vector<Handle<GameObject>> bones{KavoUtils::CreateGameObject("neck", root, {50, 80, 0}),
                                                KavoUtils::CreateGameObject("hip", root, {50, 20, 0})};
    const SkinnedMeshRenderer& renderer = KavoUtils::Skin2Skeleton(*skin, bones);
    engine.Step(0.01);
    EXPECT_FALSE(skin);
    // New bones are matched by name and keep the renderer's own order, hip before neck; tail has
    // no new object and drops out.
    EXPECT_TRUE(renderer.bones == std::vector({bones[1], bones[0]}));
    EXPECT_TRUE(renderer.rootBone == bones[1]);

    auto& camera = root->Get<Camera>();
    const std::shared_ptr<Texture> snapshot = KavoUtils::Snapshoot(camera, 100, 100);
    EXPECT_EQ(snapshot->Pixels().At(75, 25), kRed);
    EXPECT_EQ(camera.Target(), nullptr);

    KavoUtils::SetAllRenderersLayer(*root, "Effects");
    camera.SetCullingMask(static_cast<int>(KavoUtils::NameToLayer(std::vector<std::string>{"Default", "UI"})));
    EXPECT_EQ(KavoUtils::Snapshoot(camera, 100, 100)->Pixels().At(75, 25), kBlack);
    // A snapshot owns its pixels, so the later capture leaves it red.
    EXPECT_EQ(snapshot->Pixels().At(75, 25), kRed);
}

} // namespace
} // namespace larkspur
