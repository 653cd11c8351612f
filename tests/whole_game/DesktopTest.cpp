// The game's own program, in a window of a virtual display, clicked by the X server's own mouse.
#include "engine/app/Desktop.h"
#include "core/scenes/SceneNames.h"
#include "engine/base/Files.h"
#include "engine/storage/SaveFile.h"
#include "support/GameTest.h"

namespace larkspur
{
namespace
{

using engine::Vec2;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Past the tutorial, so that the settings are in reach at once.
const engine::StoreValues kPastTheTutorial = {{"Guide", "Guide_MainTask,Guide_PlayGame,Guide_SecondTask"},
                                              {"StoryId", "Player0101,1"},
                                              {"FinishTaskPlayer0101", "0101001,0101002"}};

class DesktopProgramTest : public GameTest
{
protected:
    // Where the settings button and then the music switch are, as fractions of the screen.
    std::pair<Vec2, Vec2> FindTheSwitch()
    {
        LaunchOptions options{.saved = kPastTheTutorial};
        options.config.screenWidth = kWidth;
        options.config.screenHeight = kHeight;
        Launch(options);
        EXPECT_TRUE(WaitForScene(kHomeScene));
        Wait(3);
        const Vec2 screen{kWidth, kHeight};
        const Vec2 settings = ScreenRect(Get("SettingButton")).Center() / screen;
        Tap("SettingButton");
        Wait(2);
        const Vec2 music = ScreenRect(Get("MusicRow/MusicON")).Center() / screen;
        Stop();
        return {settings, music};
    }
};

TEST_F(DesktopProgramTest, ItTakesClicksInItsWindowAndEndsCleanlyWhenTheWindowIsClosed)
{
    const auto [settings, music] = FindTheSwitch();
    const engine::TemporaryFolder folder;
    engine::SaveFile(folder.Path()).Write(kPastTheTutorial, {"Guide", "StoryId", "FinishTaskPlayer0101"});
    engine::WriteFileAtomically(folder.Path() + "/run.sh",
                                fmt::format(R"sh(
        "$1" --data-dir . --size {}x{} 2>log &
        game=$!
        timeout 60 sh -c 'until grep -qs Paper log; do sleep 0.1; done'
        sleep 5
        eval "$(xdotool search --sync --name 'Larkspur House' getwindowgeometry --shell)"
        click() {{
            xdotool mousemove --window "$WINDOW" $(awk "BEGIN {{ print int($1 * $WIDTH), int($2 * $HEIGHT) }}")
            xdotool mousedown 1 sleep 0.2 mouseup 1
        }}
        click {} {}
        sleep 3
        click {} {}
        sleep 1
        "$2" "$WINDOW"
        timeout 20 sh -c "while kill -0 $game 2>/dev/null; do sleep 0.1; done" || kill $game
        wait $game)sh",
                                            kWidth, kHeight, settings.x, settings.y, music.x, music.y));

    const std::string bin = engine::BuiltResourceDir() + "/../bin";
    const std::string command = fmt::format("cd '{}' && env -u XDG_RUNTIME_DIR ALSOFT_DRIVERS=null xvfb-run -a -s "
                                            "'-screen 0 1280x1024x24' sh run.sh '{}/larkspur' '{}/close-window'",
                                            folder.Path(), bin, bin);
    EXPECT_EQ(std::system(command.c_str()), 0) << engine::ReadFile(folder.Path() + "/log").value_or("");
    const std::string log = engine::ReadFile(folder.Path() + "/log").value_or("");
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("error: ")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("exception: ")));
    const engine::StoreValues saved = engine::SaveFile(folder.Path()).Load();
    ASSERT_TRUE(saved.contains("IsBackgroundMute")) << log;
    EXPECT_EQ(saved.at("IsBackgroundMute"), engine::StoreValue(1));
}

} // namespace
} // namespace larkspur
