/*
 * Checks what a save still holds after a restart, a kill, damage, a full disk or lost permissions.
 * Reopen starts the engine on the same folder and stands for the next run of the game. For a
 * crash, Fork runs the work in a child that ends by SIGKILL, so no shutdown code can save
 * anything, and the parent then reopens the folder and looks. Step ends a frame, which commits its
 * changes, while Save commits at once.
 */
#include "engine/storage/Store.h"

#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FolderLock.h"
#include "harness/Driver.h"
#include "support/Fixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

class StoreTest : public Fixture<Driver>
{
protected:
    void Reopen()
    {
        EngineConfig config = DefaultConfig();
        config.dataDir = mData;
        Start(config);
    }

    // Runs the work in a process of its own, which must end by being killed.
    pid_t Fork(const std::function<void()>& work)
    {
        // The parent must let go of the folder before the child opens it, and a running engine
        // must not be copied by the fork.
        Stop();
        const pid_t child = fork();
        if (child != 0)
            return child;
        RunGuarded([&] {
            Reopen();
            work();
        });
        // Reached only if the work returns. The child must not go on to run the parent's tests,
        // and AwaitKill fails on this normal exit.
        _exit(1);
    }

    static void AwaitKill(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    TemporaryFolder mFolder;
    // The characters ?, # and % have a meaning in URIs; the path must be taken literally. Members
    // are built in this order, each from the one before.
    const std::string mData = mFolder.Path() + "/odd ?#%41 name";
    const std::string mFile = mData + "/save.db";
};

TEST_F(StoreTest, KeepsValuesWithTheirTypesAcrossRuns)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The last character takes 3 of the 28 bytes.
    const std::string awkward("'; DROP TABLE entries; \0 家", 28);
    Reopen();
    Store::SetInt("gone", 1);
    // Ends the frame, so the key is in the save before it is deleted, and the deletion has to be
    // written too.
    Step();
    Store::SetInt("gold", -7);
    Store::SetFloat("time", 2.0f);
    Store::SetString("digits", "12");
    Store::SetString("empty", "");
    Store::SetString(awkward, awkward);
    Store::DeleteKey("gone");

    Reopen();
    EXPECT_EQ(Store::Get("gold"), StoreValue(-7));
    EXPECT_EQ(Store::Get("time"), StoreValue(2.0f));
    EXPECT_EQ(Store::GetString("empty", "fallback"), "");
    EXPECT_EQ(Store::GetString(awkward), awkward);
    // A string of digits is not turned into a number; the fallback comes back.
    EXPECT_EQ(Store::GetInt("digits", 5), 5);
    EXPECT_FALSE(Store::HasKey("gone"));
}

TEST_F(StoreTest, WritesNothingOnceSavingHasStopped)
{
    Reopen();
    Store::SetInt("gold", 1);
    Step();
    Store::StopSaving();
    Store::SetInt("gold", 2);
    Store::Save();
    // The running game still sees its new value; only the file keeps the old one.
    EXPECT_EQ(Store::GetInt("gold"), 2);

    Reopen();
    EXPECT_EQ(Store::GetInt("gold"), 1);
}

TEST_F(StoreTest, AKillKeepsWholeFramesAndExplicitSavesOnly)
{
    AwaitKill(Fork([&] {
        Store::SetInt("saved", 1);
        Store::Save();
        Store::SetInt("unfinished", 1);
        // A scene change in the middle of a frame must not commit what the frame has written so
        // far.
        SceneChanging()();
        raise(SIGKILL);
    }));

    Reopen();
    EXPECT_TRUE(Store::HasKey("saved"));
    EXPECT_FALSE(Store::HasKey("unfinished"));
}

TEST_F(StoreTest, AKillInTheMiddleOfWritingNeverTearsAFrame)
{
    constexpr int kKeys = 40;
    const auto textOf = [](int frame) { return std::string(900, 'x') + std::to_string(frame); };
    int lastFrame = 0;
    for (int round = 0; round < 20; ++round)
    {
        // Tells the parent when the child has finished its first frame: the child then closes its
        // end, and the read below returns 0 once no writer is left.
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t child = Fork([&] {
            for (int frame = lastFrame + 1;; ++frame)
            {
                Store::SetInt("frame", frame);
                // About 36 kilobytes a frame, all with the same number, so a mix of two frames
                // would show.
                for (int key = 0; key < kKeys; ++key)
                    Store::SetString(std::to_string(key), textOf(frame));
                if (frame % 7 == 0)
                    SceneChanging()();
                Step();
                if (frame == lastFrame + 1)
                    close(begun[1]);
            }
        });
        // The parent's own copy must be closed too, or the read would wait for ever.
        close(begun[1]);
        char nothing = 0;
        ASSERT_EQ(read(begun[0], &nothing, 1), 0);
        close(begun[0]);
        // From 0 to 13.3 milliseconds, so that the kills fall at different points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(child, SIGKILL);
        AwaitKill(child);

        Reopen();
        // The first frame was finished before the kill, so the number must have grown. The next
        // child goes on from it.
        ASSERT_GT(Store::GetInt("frame"), lastFrame);
        lastFrame = Store::GetInt("frame");
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(Store::GetString(std::to_string(key)), textOf(lastFrame));
    }
}

TEST_F(StoreTest, MovesEachDamagedFileAsideAndStartsAfresh)
{
    Reopen();
    for (int key = 0; key < 100; ++key)
        Store::SetString(std::to_string(key), std::string(300, 'x'));
    Stop();
    const std::string sound = ReadFile(mFile).value();
    // No database at all, one cut in half, and one with 4096 bytes overwritten from 8192 on. The
    // 100 values of 300 bytes make the file long enough for that.
    const std::vector<std::string> damaged{"this is no database, and never was one", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(8192, 4096, 4096, '\xff')};

    for (const std::string& bytes : damaged)
    {
        Stop();
        WriteFileAtomically(mFile, bytes);
        Reopen();
        ExpectError("is damaged");
        EXPECT_FALSE(Store::HasKey("0"));
        Store::SetInt("gold", 3);
        Reopen();
        EXPECT_EQ(Store::GetInt("gold"), 3);
    }
    // Each damaged file gets the next number, so none replaces an earlier one, and its bytes are
    // kept as they were.
    for (std::size_t index = 0; index < damaged.size(); ++index)
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", mFile, index + 1)) == damaged[index]) << index;
}

TEST_F(StoreTest, PlaysOnWhileTheDiskIsFullAndCatchesUpAfterwards)
{
    AwaitKill(Fork([&] {
        Store::SetInt("before", 1);
        Step();

        // By default this signal ends the process when a file passes its limit. Ignored, it lets
        // the write fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit becomes 0. The hard one stays, so the limit can be raised again
        // below.
        const rlimit full{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        Store::SetInt("during", 2);
        Wait(5);
        // The child can report only through the save itself. The parent expects 1: five seconds of
        // failed writing log one error, not one for each attempt.
        Store::SetInt("errors", static_cast<int>(DropErrors("Cannot write the save")));

        setrlimit(RLIMIT_FSIZE, &limit);
        Wait(2);
        raise(SIGKILL);
    }));

    Reopen();
    EXPECT_EQ(Store::GetInt("before"), 1);
    EXPECT_EQ(Store::GetInt("during"), 2);
    EXPECT_EQ(Store::GetInt("errors"), 1);
}

// Takes the rights to the save away for as long as it lives, from the superuser too.
class Restriction
{
public:
    Restriction(const fs::path& folder, fs::perms filePermissions) : mFolder(folder)
    {
        // The other user must be able to pass through the parent folder to reach this one.
        fs::permissions(folder.parent_path(), fs::perms(0755));
        Permit(fs::perms(0555), filePermissions);
        // The superuser is not bound by permission bits, so it acts as another user. This comes
        // after Permit, as only the owner or the superuser may change them.
        if (getuid() == 0)
            std::ignore = seteuid(kNobody);
    }

    ~Restriction()
    {
        // Only the effective user was changed, so the real one is still known. It must be back
        // before the permissions can be restored.
        std::ignore = seteuid(getuid());
        Permit(fs::perms(0755), fs::perms(0644));
    }

private:
    static constexpr uid_t kNobody = 65534;

    void Permit(fs::perms folder, fs::perms files) const
    {
        fs::permissions(mFolder, folder);
        for (const auto& file : fs::directory_iterator(mFolder))
            fs::permissions(file, files);
    }

    fs::path mFolder;
};

TEST_F(StoreTest, ReadsAReadOnlySaveWithItsUnfoldedCommits)
{
    AwaitKill(Fork([&] {
        Store::SetInt("gold", 9);
        Step();
        raise(SIGKILL);
    }));
    {
        // The child was killed right after its frame, so the commit may still lie beside the main
        // file and has to be read without writing to the folder.
        const Restriction readOnly(mData, fs::perms(0444));
        Reopen();
        EXPECT_EQ(Store::GetInt("gold"), 9);
        Store::SetInt("level", 4);
        Step();
        ExpectError("Cannot write the save");
    }

    // The rights are back before the old engine is closed, so the change that failed to be written
    // must still reach the file.
    Reopen();
    EXPECT_EQ(Store::GetInt("gold"), 9);
    EXPECT_EQ(Store::GetInt("level"), 4);
}

TEST_F(StoreTest, NeverReplacesASaveThatItCouldNotRead)
{
    Reopen();
    Store::SetInt("gold", 9);
    Stop();
    {
        const Restriction unreadable(mData, fs::perms::none);
        Reopen();
        ExpectError("Cannot read the save");
    }
    // The folder is writable again, but this engine never learned what the save holds, so it must
    // not write over it.
    Store::SetInt("gold", 0);

    Reopen();
    EXPECT_EQ(Store::GetInt("gold"), 9);
}

TEST_F(StoreTest, RefusesASecondCopyOnTheSameFolder)
{
    EngineConfig config = DefaultConfig();
    config.dataDir = mFolder.Path();
    {
        // Held by this same process, so the lock must also keep out a second owner within one
        // process. It is released at the end of the block, and Start then succeeds.
        const FolderLock firstCopy(mFolder.Path());
        EXPECT_THAT([&] { Start(config); },
                    testing::ThrowsMessage<FolderInUseError>(testing::HasSubstr(mFolder.Path())));
    }
    EXPECT_NO_THROW(Start(config));
}

} // namespace
} // namespace engine
