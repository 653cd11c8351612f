// The game's own program, in a window of a virtual display, clicked by the X server's own mouse.
#include "engine/app/Desktop.h"
#include "core/scenes/SceneNames.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/storage/SaveFile.h"
#include "support/GameTest.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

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

// Clicks at a fraction of the window found by `xdotool getwindowgeometry --shell`, as a player does.
constexpr std::string_view kClickFunction = R"sh(
        click() {
            xdotool mousemove --window "$WINDOW" $(awk "BEGIN { print int($1 * $WIDTH), int($2 * $HEIGHT) }")
            xdotool mousedown 1 sleep 0.2 mouseup 1
        })sh";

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
        eval "$(xdotool search --sync --name 'Larkspur House' getwindowgeometry --shell)"{}
        click {} {}
        sleep 3
        click {} {}
        sleep 1
        "$2" "$WINDOW"
        timeout 20 sh -c "while kill -0 $game 2>/dev/null; do sleep 0.1; done" || kill $game
        wait $game)sh",
                                            kWidth, kHeight, kClickFunction, settings.x, settings.y, music.x, music.y));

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

// When a trial's X server ends: a number of seconds, drawn between the two given, after the window appears, after
// the home has come, or after a click on the music switch in the settings, which then is still moving.
struct Moment
{
    std::string_view after;
    double shortest;
    double longest;
};

constexpr std::array kMoments = {Moment{"opening", 0, 1.5}, Moment{"home", 0, 4}, Moment{"music", 0.2, 0.8}};
constexpr int kLossTrials = 12;
constexpr int kTrialsSideBySide = 4;
constexpr double kMostSecondsToEnd = 2;

struct LossTrial
{
    std::string_view after;
    double seconds;
    std::string folder;

    std::string File(const std::string& name) const
    {
        return std::string(engine::Trim(engine::ReadFile(folder + "/" + name).value_or("")));
    }
    double Time(const std::string& name) const { return engine::ParseNumber<double>(File(name)).value_or(0); }
};

// Beside the tutorial's values, balances that change only when the player spends or earns.
engine::StoreValues KnownSave()
{
    engine::StoreValues values = kPastTheTutorial;
    values.emplace("GoldNumber", 4321);
    values.emplace("CrystalNumber", 87);
    return values;
}

std::string SavedText(const engine::StoreValues& saved, const std::string& key)
{
    const auto entry = saved.find(key);
    return entry == saved.end() ? "nothing"
                                : std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
}

// `sh trial.sh lose AFTER SECONDS`, in a trial's folder, opens the game on the save there, in a window on an X server
// of its own, and ends that server at the moment given. `sh trial.sh reopen` opens the game again on a new server and
// closes its window once the home has come. Each writes the display's number, the game's standard error, its exit
// status and the time of its end to PHASE.display, PHASE.log, PHASE.status and PHASE.exited, and lose also the time at
// which the server was told to end to lose.ended.
std::string TrialScript(std::pair<Vec2, Vec2> switches)
{
    const std::string bin = engine::BuiltResourceDir() + "/../bin";
    return fmt::format(R"sh(
        phase=$1 after=${{2-}} seconds=${{3-}}
        rm -f $phase.*
        # A free display, whose number the server writes once it takes connections.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 3>$phase.display 2>/dev/null &
        server=$!
        timeout 10 sh -c "until [ -s $phase.display ]; do sleep 0.05; done"
        export DISPLAY=:$(cat $phase.display)
        (
            env -u XDG_RUNTIME_DIR ALSOFT_DRIVERS=null '{}/larkspur' --data-dir . --size {}x{} 2>$phase.log &
            echo $! >$phase.pid
            wait $!
            echo $? >$phase.status
            date +%s.%N >$phase.exited
        ) &
        until_game() {{ timeout 60 sh -c "until $1 || [ -s $phase.exited ]; do sleep 0.02; done"; }}
        until_game "xdotool search --name 'Larkspur House' >/dev/null 2>&1"
        eval "$(xdotool search --name 'Larkspur House' getwindowgeometry --shell)"{}
        if [ $phase = lose ]; then
            [ $after = opening ] || until_game "grep -qs Paper lose.log"
            if [ $after = music ]; then
                sleep 2
                click {} {}
                sleep 2
                click {} {}
            fi
            sleep $seconds
            date +%s.%N >lose.ended
            kill $server
            timeout 5 sh -c 'until [ -s lose.exited ]; do sleep 0.02; done' || kill -9 $(cat lose.pid)
        else
            until_game "grep -qs Paper reopen.log"
            '{}/close-window' $WINDOW
            timeout 20 sh -c 'until [ -s reopen.exited ]; do sleep 0.1; done' || kill -9 $(cat reopen.pid)
            kill $server
        fi
        wait)sh",
                       bin, kWidth, kHeight, kClickFunction, switches.first.x, switches.first.y, switches.second.x,
                       switches.second.y, bin);
}

TEST_F(DesktopProgramTest, ItEndsAtOnceWhenItsDisplayGoesAwayAndStartsAgainAtOnceOnTheSaveOfItsLastFrame)
{
    const engine::TemporaryFolder folder;
    engine::WriteFileAtomically(folder.Path() + "/trial.sh", TrialScript(FindTheSwitch()));
    const engine::StoreValues known = KnownSave();
    engine::SaveFile::Keys keys;
    for (const auto& [key, value] : known)
        keys.insert(key);
    std::mt19937 random(16);
    std::vector<LossTrial> trials;
    for (int i = 0; i < kLossTrials; ++i)
    {
        const Moment& moment = kMoments[i % kMoments.size()];
        const std::string path = fmt::format("{}/{}", folder.Path(), i);
        std::filesystem::create_directory(path);
        engine::SaveFile(path).Write(known, keys);
        trials.push_back({moment.after, std::uniform_real_distribution(moment.shortest, moment.longest)(random), path});
    }

    std::atomic<int> next = 0;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < kTrialsSideBySide; ++worker)
        workers.emplace_back([&] {
            for (int i = next++; i < kLossTrials; i = next++)
            {
                const std::string run = fmt::format("cd '{}' && sh ../trial.sh", trials[i].folder);
                std::system(fmt::format("{} lose {} {:.3f}", run, trials[i].after, trials[i].seconds).c_str());
                std::system(fmt::format("{} reopen", run).c_str());
            }
        });
    workers.clear(); // when all have ended

    for (const LossTrial& trial : trials)
    {
        SCOPED_TRACE(
            fmt::format("{}: the server ended {:.3f} s after the {}", trial.folder, trial.seconds, trial.after));
        const std::string log = trial.File("lose.log");
        EXPECT_EQ(trial.File("lose.status"), "1");
        EXPECT_LT(trial.Time("lose.exited") - trial.Time("lose.ended"), kMostSecondsToEnd);
        const std::string lost =
            fmt::format("larkspur: the display :{} was lost, so the game has ended", trial.File("lose.display"));
        EXPECT_EQ(std::ranges::count(engine::Split(log, "\n"), lost), 1) << log;
        EXPECT_EQ(log.find("X connection"), std::string::npos) << "Xlib's own words";
        EXPECT_EQ(trial.File("reopen.status"), "0") << trial.File("reopen.log");

        const engine::StoreValues saved = engine::SaveFile(trial.folder).Load();
        for (const auto& [key, value] : known)
            EXPECT_EQ(SavedText(saved, key), SavedText(known, key)) << key;
        if (trial.after == "music")
        {
            EXPECT_EQ(SavedText(saved, "IsBackgroundMute"), "1");
        }
    }
}

} // namespace
} // namespace larkspur
