// The two programs, started as a user starts them.
#include "engine/app/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "harness/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Runs a built program through the shell in a temporary folder that lasts for one test. Runs
// within the same test share the folder and with it the save, so a later run can read what an
// earlier one has written.
class ProgramsTest : public testing::Test
{
protected:
    struct Outcome
    {
        bool succeeded;
        std::vector<std::string> lines; // standard output and standard error
    };

    Outcome Start(std::string_view program, std::string_view arguments, std::string_view input = {}) const
    {
        const std::string& folder = mFolder.Path();
        WriteFileAtomically(folder + "/in", input);
        // env -i empties the environment, so the program finds no DISPLAY even when the tests run
        // on a desktop. The cd comes first, which puts the save, in and out into the temporary
        // folder.
        const std::string command = fmt::format("cd '{}' && env -i '{}/../bin/{}' --data-dir save {} <in >out 2>&1",
                                                folder, BuiltResourceDir(), program, arguments);
        const bool succeeded = std::system(command.c_str()) == 0;
        return {succeeded, Split(Trim(ReadFile(folder + "/out").value()), "\n")};
    }

private:
    TemporaryFolder mFolder;
};

TEST_F(ProgramsTest, TheGameSaysInOneLineWhyItCannotStart)
{
    // The second run has no display either, so the unknown scene has to be reported before the
    // missing display is.
    for (const auto& [arguments, reason] : {std::pair("", "no display"), {"--scene Nowhere", "Nowhere"}})
    {
        const Outcome outcome = Start("larkspur", arguments);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(ProgramsTest, PlaytestAnswersEachLineAndKeepsItsSave)
{
    const Outcome first = Start("playtest", "--set Given=7", "dance\nset Written \"text\"\n");
    // An unknown command gets an error as its answer, but neither ends the program nor makes it
    // fail.
    EXPECT_TRUE(first.succeeded);
    EXPECT_THAT(first.lines, ElementsAre(HasSubstr("error"), "{}"));
    EXPECT_THAT(Start("playtest", "", "get Given\nget Written\n").lines,
                ElementsAre(R"({"value":7})", R"({"value":"text"})"));
}

// The game on a virtual desktop of 1280x720 without a sound device. The script opens it, resizes it, minimises and
// restores it as a window manager would, and presses Escape, while a probe writes down the time of every picture.
TEST(WindowTest, PortraitFittedResizableSilentAtMostSixtyFramesAndEscapeIsBack)
{
    const TemporaryFolder folder;
    // $1 is the game and $2 the probe, preloaded into the game alone. Once the frames file has
    // content a picture has been shown, so there is a window to search for. The half second before
    // the first minimised time lets the game notice the change. Escape is repeated until the log
    // mentions QuitApp, as a single press could be lost. The closing wait makes the game's exit
    // status that of the script.
    WriteFileAtomically(folder.Path() + "/run.sh", R"sh(
        FRAME_LOG=frames LD_PRELOAD="$2" ALSOFT_DRIVERS=none "$1" --data-dir save 2>log &
        game=$!
        timeout 60 sh -c 'until [ -s frames ]; do sleep 0.1; done'
        sleep 2
        eval "$(xdotool search --name 'Larkspur House' getwindowgeometry --shell)"
        echo $WIDTH $HEIGHT > opened
        xdotool windowsize $WINDOW 700 400
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell $WINDOW)"
        echo $WIDTH $HEIGHT > resized
        xprop -id $WINDOW -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
        sleep 0.5
        date +%s.%N > minimised
        sleep 2
        date +%s.%N >> minimised
        xprop -id $WINDOW -remove _NET_WM_STATE
        sleep 1
        xdotool windowfocus $WINDOW
        timeout 30 sh -c 'until grep -qs QuitApp log; do xdotool key Escape; sleep 0.5; done'
        kill $game
        wait $game)sh");

    const std::string bin = BuiltResourceDir() + "/../bin";
    // XDG_RUNTIME_DIR is where a session keeps its Wayland and sound sockets; without it the game
    // stays on the virtual display. With -a, xvfb-run picks a free display number.
    const std::string command = fmt::format("cd '{}' && env -u XDG_RUNTIME_DIR xvfb-run -a -s '-screen 0 1280x720x24' "
                                            "sh run.sh '{}/larkspur' '{}/libframe_log.so'",
                                            folder.Path(), bin, bin);
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(folder.Path() + "/log").value_or("");
    // The numbers of one of the files that the script wrote.
    const auto numbers = [&](const std::string& file) {
        std::vector<double> values;
        for (const std::string& line : Split(Trim(ReadFile(folder.Path() + "/" + file).value()), "\n"))
            for (const std::string& word : Split(line, " "))
                values.push_back(std::stod(word));
        return values;
    };

    const std::vector<double> opened = numbers("opened");
    EXPECT_LT(opened.at(0), opened.at(1));
    EXPECT_LE(opened.at(1), 720);
    // At the full height of 720, for example, the width would be 405.
    EXPECT_NEAR(opened.at(0) / opened.at(1), 9.0 / 16, 0.01);
    EXPECT_EQ(numbers("resized"), std::vector<double>({700, 400}));
    const std::string log = ReadFile(folder.Path() + "/log").value();
    EXPECT_THAT(log, HasSubstr("no sound device"));
    EXPECT_THAT(log, HasSubstr("QuitApp")) << "Escape is the back key, which asks to quit";

    const std::vector<double> frames = numbers("frames");
    const std::vector<double> minimised = numbers("minimised");
    ASSERT_GT(frames.size(), 60u);
    std::size_t mostInASecond = 0;
    // Counts the pictures from each one up to a second later, both ends included. At exactly sixty
    // a second these lie at 0/60, 1/60 and so on to 60/60, which makes 61, the limit below. The
    // binary search relies on the probe writing the times in ascending order.
    for (auto first = frames.begin(); first != frames.end(); ++first)
        mostInASecond = std::max<std::size_t>(mostInASecond, std::upper_bound(first, frames.end(), *first + 1) - first);
    EXPECT_LE(mostInASecond, 61u);
    EXPECT_EQ(std::ranges::count_if(frames, [&](double t) { return t > minimised.at(0) && t < minimised.at(1); }), 0);
    // A game that had stopped drawing for good would pass the check above, so there must be
    // pictures after the window was restored too.
    EXPECT_GT(frames.back(), minimised.at(1));
}

} // namespace
} // namespace engine
