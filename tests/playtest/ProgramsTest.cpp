// The two programs, started as a user starts them.
#include "engine/app/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "harness/Driver.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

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
    EXPECT_TRUE(first.succeeded);
    EXPECT_THAT(first.lines, ElementsAre(HasSubstr("error"), "{}"));
    EXPECT_THAT(Start("playtest", "", "get Given\nget Written\n").lines,
                ElementsAre(R"({"value":7})", R"({"value":"text"})"));
}

} // namespace
} // namespace engine
