/*
 * Builds particle systems from XML attributes, runs frames and checks the number, places and ages
 * of the live particles, and finally their pixels on the screen. Emission and movement happen as
 * frames run, so each test steps before it looks.
 */
#include "ToolkitTest.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/graphics/Screen.h"

namespace engine
{
namespace
{

class ParticleTest : public ToolkitTest
{
protected:
    ParticleSystem& BuildSystem(std::string_view attributes)
    {
        const std::string object = fmt::format(R"(<Object name="Effect"><ParticleSystem {}/></Object>)", attributes);
        // Going through the returned canvas finds the new system even while earlier ones, also
        // named "Effect", still exist.
        return Build(object).Child(0).Get<ParticleSystem>();
    }
};

TEST_F(ParticleTest, BurstsAndRatesEmitOnTime)
{
    // Counts follow from the times. A looping burst of 7 every 0.5 s has fired at 0, 0.5 and 1 s
    // by 1.2 s, giving 21; 30 a second for 0.5 s gives 15; 600 a second would give 300 but stops
    // at the limit of 40. The prewarmed system has its 20 at once, where 0.02 s of emission
    // wouldn't make even one.
    const struct
    {
        std::string_view attributes;
        double seconds;
        std::size_t alive;
    } cases[] = {
        {"burst='7' life='0.5'", 0.4, 7},
        {"burst='7' life='0.5'", 0.6, 0},
        {"burst='7' delay='0.5'", 0.4, 0},
        {"burst='7' duration='0.5' loop='true' life='9'", 1.2, 21},
        {"rate='30' duration='0.5' life='9'", 2, 15},
        {"rate='600' loop='true' limit='40'", 0.5, 40},
        {"rate='20' loop='true' prewarm='true'", 0.02, 20},
        {"burst='7' autoplay='false'", 0.1, 0},
    };
    for (const auto& [attributes, seconds, alive] : cases)
    {
        ParticleSystem& system = BuildSystem(attributes);
        Wait(seconds);
        EXPECT_EQ(system.Particles().size(), alive) << attributes;
    }
}

TEST_F(ParticleTest, ParticlesFlyFallAndEndWithTheirObject)
{
    ParticleSystem& system = BuildSystem("burst='1' life='2' speed='100' direction='0' gravity='0 -200'");
    // The first frame emits and sixty more make one second: x is 100, and y is half of -200. The
    // tolerance of 2 leaves room for gravity being applied frame by frame.
    Step(61);
    EXPECT_NEAR(system.Particles()[0].position.x, 100, 0.1);
    EXPECT_NEAR(system.Particles()[0].position.y, -100, 2);

    system.Object().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    system.Object().SetActive(true);
    Step();
    // Reactivation begins afresh, with one new particle of age 0 and none left from before.
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_EQ(system.Particles()[0].age, 0);
}

TEST_F(ParticleTest, ATrailStaysBehindWithoutGaps)
{
    ParticleSystem& system = BuildSystem("trail='25' worldSpace='true'");
    system.Object().SetLocalX(200); // placed after its creation, which leaves no trail
    Step();
    // Moving 100 units at one particle per 25 fills the path between two frames, including its end
    // but not its start at 200.
    system.Object().SetLocalX(300);
    Step();
    std::vector<float> places;
    for (const Particle& particle : system.Particles())
        places.push_back(particle.position.x);
    EXPECT_THAT(places, testing::ElementsAre(225, 250, 275, 300));
}

TEST_F(ParticleTest, AParticleIsDrawnWhereCodePutsIt)
{
    ParticleSystem& system = BuildSystem("burst='1' sprites='UI/app_icon' size='80' alphaOverLife='0.4: 1; 0.5: 0'");
    system.Object().SetLocalY(100);
    Step();
    // The position is relative to the object. From the screen's middle (384, 640) the object lies
    // 100 up and the particle 200 to the right, which is pixel (584, 540). Pixel (384, 540), where
    // the object itself is, must stay empty.
    system.Particles()[0].position = {200, 0};
    Step();
    const Bitmap shown = Screen::Capture();
    EXPECT_NE(shown.At(584, 540), shown.At(0, 0));
    EXPECT_EQ(shown.At(384, 540), shown.At(0, 0));

    // By now the alpha keys have faded the particle out, so the background shows again.
    Wait(0.6);
    EXPECT_EQ(Screen::Capture().At(584, 540), shown.At(0, 0));
}

} // namespace
} // namespace engine
