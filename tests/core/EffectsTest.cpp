/*
 * Runs the flying rewards, icon showers and the curtain frame by frame in a bare scene, and checks
 * when they arrive, where they land and that they clean up. The fixture boots the application in
 * its constructor, so each test starts with an empty canvas, and child counts on it tell what an
 * effect has left behind.
 */
#include "core/CoreTest.h"

#include "core/effects/CurveFlight.h"
#include "core/effects/IconFlight.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

class EffectsTest : public CoreTest
{
protected:
    EffectsTest() { Boot(); }

    // The limit of 200 frames turns a flight that never arrives into a wrong count instead of an
    // endless loop. The flight is read after each step, so it must still exist when it arrives.
    int FramesToArrive(const CurveFlight& flight)
    {
        int frames = 0;
        for (; !flight.ReachTarget && frames < 200; ++frames)
            Step();
        return frames;
    }
};

TEST_F(EffectsTest, FlightsTakeTheirTime)
{
    const Vec3 end(100, 50, 0);
    ResFly& reward = GameObject::Create("Reward", mCanvas.Get()).AddComponent<ResFly>();
    reward.InitMeteor(Vec3(0), Vec3(0), end, 1, true);
    EXPECT_EQ(FramesToArrive(reward), 29);
    EXPECT_EQ(Get("shineboom").LocalPosition(), end);

    Time::SetScale(0.3f);
    MeteorFly& meteor = GameObject::Create("Meteor", mCanvas.Get()).AddComponent<MeteorFly>();
    meteor.InitMeteor(Vec3(0), Vec3(0), end, 1, true, false);
    EXPECT_NEAR(FramesToArrive(meteor), 41, 1);
    Wait(4);
    EXPECT_EQ(mCanvas->ChildCount(), 0);
}

TEST_F(EffectsTest, IconsLandOnATargetInAnotherSpaceAndLeaveNothing)
{
    BareScene& scene = OpenScene();
    // The offset and the half scale make the panel's local coordinates differ from those of the
    // money icon, so a landing point that was not converted between the two would miss.
    GameObject& panel = KavoUtils::CreateGameObject("Panel", mCanvas, Vec3(40, -90, 0), 0, Vec3(0.5f));
    GameObject& start = GameObject::Create("Start", &panel);
    scene.StartSequence(FlyIcons({.icon = kGoldIcon, .from = start, .to = scene.ccMoneyIcon(), .count = 5}));
    Wait(0.3);
    EXPECT_EQ(panel.FindAllInTree<ResFly>().size(), 5u);

    ASSERT_TRUE(WaitUntil([&] { return IsShown("shineboom"); }));
    EXPECT_NEAR(Get("shineboom").Position().x, scene.ccMoneyIcon().Position().x, 0.1);
    EXPECT_NEAR(Get("shineboom").Position().y, scene.ccMoneyIcon().Position().y, 0.1);
    Wait(2);
    // The one child left is Start; the five icons and their burst are gone.
    EXPECT_EQ(panel.ChildCount(), 1);
}

TEST_F(EffectsTest, ShowersClearUpEvenWhenTheirTargetGoes)
{
    GameObject& layer = GameObject::Create("Layer", mCanvas.Get());
    GameObject& target = GameObject::Create("Target", mCanvas.Get());
    Hub().FlyGold(layer, target, 0, 0);
    Hub().FlyCrystal(layer, target, 0, 0);
    // Both showers create their icons at once, before any frame has run. The target is then
    // destroyed while they are under way.
    EXPECT_EQ(layer.ChildCount(), 30);
    Wait(0.45);
    target.Destroy();
    Wait(2);
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(EffectsTest, TheCurtainHidesTheScreenWhenTheBackdropChanges)
{
    KavoUtils::Instantiate("UI/Prefabs/TurnBgCam");
    Wait(1.2);
    EXPECT_LE(ScreenRect(Get("Left")).min.x, 0);
    // The left half reaches at least to where the right half begins, so no gap shows between them.
    EXPECT_GE(ScreenRect(Get("Left")).max.x, ScreenRect(Get("Right")).min.x);
    Wait(1.1);
    EXPECT_FALSE(IsShown("TurnBgCam"));
}

} // namespace
} // namespace larkspur
