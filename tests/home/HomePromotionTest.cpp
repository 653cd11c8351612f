/*
 * Runs the home scene against a local promotion service and checks that its video plays on screen
 * and that one display and one click reach the service.
 */
#include "engine/graphics/Screen.h"
#include "home/HomeTest.h"
#include "support/PromotionService.h"

namespace larkspur
{
namespace
{

using HomePromotionTest = HomeTest;

TEST_F(HomePromotionTest, TheHomeScenePlaysThePromotionsVideo)
{
    PromotionService service;
    ArriveBefore("0101003", {.appTag = "en_gp"});
    WaitOnline(*this);
    ASSERT_TRUE(WaitUntil([&] { return IsTappable("MoreGame"); }));
    Wait(1);

    const auto shown = [&] {
        const glm::ivec2 middle = ScreenRect(Get("VideoPlayer")).Center();
        return SampleColorOf(Screen::Capture().At(middle.x, middle.y));
    };
    // Two samples half a second apart must differ; either colour may come first, since the video's
    // position at the first sample is not fixed.
    const std::string first = shown();
    Wait(0.5);
    EXPECT_THAT((std::vector{first, shown()}), testing::UnorderedElementsAre("red", "blue"));

    Tap("MoreGame");
    WaitOnline(*this);
    EXPECT_EQ(service.Count("/api/sdk/v4/display"), 1u);
    EXPECT_EQ(service.Count("/api/sdk/v4/click"), 1u);
}

} // namespace
} // namespace larkspur
