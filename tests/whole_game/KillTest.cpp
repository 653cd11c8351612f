// The game killed at random frames of the monkey's play, and started again on the save that it left.
#include "engine/app/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"
#include "monkey/Monkey.h"
#include "whole_game/WholeGameTest.h"

#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>

namespace larkspur
{
namespace
{

constexpr int kKills = 12;
// Frames are drawn from 1 up to and including this one.
constexpr int kLatestFrame = 20'000;
constexpr double kIdleSeconds = 30;

// The last line of the monkey's ledger: what the save held after the last frame that the process finished.
struct LastFrame
{
    // Stays 0 when the ledger cannot be read. As a kill's frame is at least 1, the test's
    // comparison then fails too.
    long long frame = 0;
    double wallClock = 0;
    Balances balances;
};

// One save folder serves a whole test: each run of the monkey and each restart goes on from what
// the one before left there.
class KillTest : public WholeGameTest
{
protected:
    // Plays the monkey on the save until it kills itself before that frame.
    LastFrame PlayUntilKilled(unsigned seed, long long frame)
    {
        const std::string ledger = mSave.Path() + "/ledger";
        const std::string errors = mSave.Path() + "/errors";
        const std::string program = engine::BuiltResourceDir() + "/../bin/monkey";
        const std::vector<std::string> arguments = {program,
                                                    "--data-dir",
                                                    mSave.Path(),
                                                    "--seed",
                                                    std::to_string(seed),
                                                    "--events",
                                                    "1000000",
                                                    "--die-at-frame",
                                                    std::to_string(frame),
                                                    "--ledger",
                                                    ledger};
        // These pointers borrow the text of the arguments, which must therefore stay alive and
        // unchanged until the spawn. The null marks the end of the list.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncated at each run, so a failure prints only the errors of the run that failed.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        // posix_spawn returns its error number and does not report through errno, so 0 is the
        // success.
        const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(failure, 0) << program;
        int status = 0;
        // Blocks until the process is gone, so nothing of it still writes to the ledger or the
        // save when they are read.
        waitpid(child, &status, 0);
        // An ordinary exit, or a crash by another signal, fails here. SIGKILL cannot be caught, so
        // the monkey gets no chance to tidy up its save.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << ReadFile(errors).value_or("");

        LastFrame last;
        const std::vector<std::string> lines = Split(ReadFile(ledger).value_or(""), "\n");
        // The last piece is what follows the final newline, so the line before it is the last
        // whole one. With fewer than two pieces there is none.
        const std::string& line = lines.size() >= 2 ? lines[lines.size() - 2] : "";
        const std::vector<std::string> words = Split(line, " ");
        // A line holds the frame, the clock and then the balances, parted by single spaces. For
        // "12 3.5 ..." the balances start at 2 + 3 + 2 = 7.
        const std::optional<Balances> balances =
            words.size() > 2 ? Balances::Parse(line.substr(words[0].size() + words[1].size() + 2)) : std::nullopt;
        EXPECT_TRUE(balances) << "The ledger ends in \"" << line << "\"";
        if (balances)
            last = {std::stoll(words[0]), std::stod(words[1]), *balances};
        return last;
    }

    // Puts the clock where the killed process had it, so that the restart does not jump in time.
    LaunchOptions OnTheSave(double wallClock) const
    {
        LaunchOptions options;
        options.config.dataDir = mSave.Path();
        options.config.virtualWallClock = wallClock;
        return options;
    }

    TemporaryFolder mSave;
};

TEST_F(KillTest, TheSaveLoadsWithWhatWasPaidAndGrantedOnceAndTheStoryCanStillBeFinished)
{
    // A fixed seed, so each run of the test kills at the same frames.
    std::mt19937 random(7);
    double wallClock = 0;
    // Kills 4, 8 and 12 draw a frame from 1 to 300, the others from 1 to 20,000. The first failure
    // ends the loop, since later kills would build on the same save.
    for (int kill = 1; kill <= kKills && !HasFailure(); ++kill)
    {
        // Some in the first seconds, while the game starts.
        const long long frame = 1 + random() % (kill % 4 == 0 ? 300 : kLatestFrame);
        SCOPED_TRACE(fmt::format("killed before frame {} of monkey --seed {}", frame, kill));
        const LastFrame last = PlayUntilKilled(kill, frame);
        EXPECT_EQ(last.frame, frame);

        Launch(OnTheSave(last.wallClock));
        Step();
        EXPECT_EQ(Balances::Saved().Line(), last.balances.Line());
        // Empties the list, so that the check below sees only what is reported during the idle
        // wait. A grant before that would show in the balances compared above.
        Sdk().TakeEvents();
        Wait(kIdleSeconds);
        EXPECT_EQ(Balances::Saved().Line(), last.balances.Line());
        for (const ScriptedSdk::AnalyticsEvent& event : Sdk().TakeEvents())
            EXPECT_NE(event.name, "qx_get_coins") << "granted on a restart: " << event.Param("method");
        // In seconds, as the launch options take it. The value of the last round is the one used,
        // for the final play to the end of the story.
        wallClock = static_cast<double>(engine::Time::UnixMilliseconds()) / 1000;
        Stop();
    }
    FinishTheStory(OnTheSave(wallClock));
}

} // namespace
} // namespace larkspur
