/*
 * Sends playtest command lines to a game that runs inside the test, and checks the JSON reply
 * together with the effect on the engine and the scripted SDK. The fixture builds a screen with
 * one button by hand and loads no scene; Ask() carries out one line and parses the answer. Clock,
 * log and saved values carry over from one Ask() to the next, so the order of the commands within
 * a test matters.
 */
#include "playtest/Commands.h"

#include "engine/base/Files.h"
#include "engine/graphics/Canvas.h"
#include "engine/json/Json.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace larkspur
{
namespace
{

using namespace engine;

class CommandsTest : public GameTest
{
protected:
    CommandsTest()
    {
        LaunchOptions options;
        options.config.screenWidth = 768;
        options.config.screenHeight = 1280;
        Prepare(options);

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& button = GameObject::Create("Big Button", &canvas);
        button.SetSize({200, 100});
        button.SetLocalPosition(0, 400);
        button.AddComponent<Text>().SetText("Play");
        button.AddComponent<Button>().onClick.Add(kUnowned, [] { LogInfo("clicked"); });
    }

    Json Ask(std::string_view line) { return ParseJson(RunCommand(*this, line)); }
};

TEST_F(CommandsTest, TheTreeShowsWhatATapByNameIdOrPointHits)
{
    const Json objects = Ask("tree")["objects"];
    ASSERT_EQ(objects.size(), 2u);
    const Json& button = objects[1];
    EXPECT_EQ(button["parent"], objects[0]["id"]);
    // Local y runs upwards from the centre of the 768x1280 screen, the rect is measured from the
    // top left: x = 384 - 100 = 284 and y = 640 - 400 - 50 = 190.
    EXPECT_EQ(button["rect"], Json({284, 190, 200, 100}));
    EXPECT_EQ(button["text"], "Play");
    EXPECT_EQ(button["tappable"], true);

    // Empties the log, so that the clicks counted below come from the three taps that hit.
    TakeLog();
    EXPECT_EQ(Ask("tap Big Button")["hit"], button["id"]);
    EXPECT_EQ(Ask("tap #" + button["id"].dump())["hit"], button["id"]);
    EXPECT_EQ(Ask("tap 290 200")["hit"], button["id"]);
    // 1080 is 1280 - 200, the mirror image of the tap before. It would hit the button if y were
    // counted from the bottom.
    EXPECT_EQ(Ask("tap 290 1080").dump(), R"({"hit":null})");
    EXPECT_EQ(Ask("log")["messages"], Json({"clicked", "clicked", "clicked"}));
    // Reading the log has emptied it.
    EXPECT_EQ(Ask("log").dump(), R"({"errors":[],"messages":[],"sounds":[],"events":[]})");
}

TEST_F(CommandsTest, SavedValuesKeepTheirTypes)
{
    EXPECT_EQ(Ask("get Key").dump(), R"({"value":null})");
    for (const std::string value : {"-3", "2.5", R"("two \"words\"")"})
    {
        Ask("set Key " + value);
        // Comparing the dumped text catches a change of type, such as -3 coming back as "-3" in
        // quotes.
        EXPECT_EQ(Ask("get Key")["value"].dump(), value);
    }
}

TEST_F(CommandsTest, TimeKeysOutcomesAndPicturesReachTheRun)
{
    const std::int64_t start = Time::UnixSeconds();
    EXPECT_EQ(Ask("wait 2.5").dump(), "{}");
    EXPECT_EQ(Time::FrameCount(), 150);
    Ask("clock -3600");
    // The clock counts whole seconds here, so the wait of 2.5 adds 2.
    EXPECT_EQ(Time::UnixSeconds(), start + 2 - 3600);

    Ask("key Left Ctrl down");
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftCtrl));
    Ask("ads none");
    Ask("store fail");
    EXPECT_EQ(Sdk().ads, ScriptedSdk::AdOutcome::None);
    EXPECT_FALSE(Sdk().storeSucceeds);

    EXPECT_EQ(Ask("shot " + DataPath("a shot.png"))["draw_calls"], 1);
    EXPECT_THAT(ReadFile(DataPath("a shot.png")), testing::Optional(testing::StartsWith("\x89PNG")));
}

TEST_F(CommandsTest, ARestartKeepsTheSaveAndTheWallClock)
{
    Ask("set Key 5");
    Ask("clock 100");
    const std::int64_t before = Time::UnixSeconds();
    Restart(60);
    EXPECT_EQ(Ask("get Key")["value"], 5);
    EXPECT_EQ(Time::UnixSeconds(), before + 60);
    // The constructor made the button, not a scene, so the restart does not bring it back.
    EXPECT_FALSE(IsShown("Big Button"));
}

TEST_F(CommandsTest, WhatCannotBeCarriedOutIsAnErrorAndRunsNoFrame)
{
    // 4294967296 is 2^32, one more than 32 bits can hold. The byte FF never occurs in UTF-8, yet
    // the reply to it still has to parse as JSON.
    for (const char* line : {"",
                             "dance",
                             "wait",
                             "wait -1",
                             "wait 1e30",
                             "tap",
                             "tap Nothing",
                             "tap #99",
                             "drag 1 2 3",
                             "key Escape",
                             "key Nonesuch up",
                             "shot",
                             "get",
                             "set Key",
                             "set Key null",
                             "set Key word",
                             "set Key 4294967296",
                             "ads maybe",
                             "focus",
                             "tap \xFF"})
        EXPECT_TRUE(Ask(line).contains("error")) << line;
    EXPECT_EQ(Time::FrameCount(), 0);
}

} // namespace
} // namespace larkspur
