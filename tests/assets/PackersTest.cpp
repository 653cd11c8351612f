/*
 * Runs the packers on sources small enough to read whole. The fixture writes them into a folder of
 * its own, a test packs them, and the packed text or the message of the SourceError is compared
 * with what the source asks for. The last test does without the fixture and asks ninja which
 * sources the finished build ties to a sample of each kind of packed file.
 */
#include "Packers.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace pack
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

class PackersTest : public testing::Test
{
protected:
    // The tests of one process share this path, so files left by one would be there for the next.
    ~PackersTest() override { std::filesystem::remove_all(mFolder); }

    Path Source(const char* name, std::string_view content)
    {
        WriteFile(mFolder / name, content);
        return mFolder / name;
    }

    // The process number keeps apart tests that run side by side in processes of their own.
    // Declared before the output path, which is built from it.
    const Path mFolder = Path(testing::TempDir()) / ("packers-" + std::to_string(getpid()));
    const Path mOutput = mFolder / "output";
};

TEST_F(PackersTest, TablesAreJoinedAndAVariantReplacesRowsInPlace)
{
    const Path sources[] = {Source("a.tsv", "# note\nkey\tv\n1\tone\n2\t\n"), Source("b.tsv", "key\tv\r\n3\t\r\n"),
                            Source("T@x.tsv", "key\tv\n4\tnew\n1\tuno\n")};
    PackTable(sources, mOutput);

    // Key 1 comes again in the variant, so its row turns to uno but stays first; key 4 is new
    // there and goes last. Separators stand between rows, with none after the last, and the
    // carriage returns are gone.
    EXPECT_EQ(ReadFile(mOutput), "1%^%uno%-%\n2%^%%-%\n3%^%%-%\n4%^%new");
}

TEST_F(PackersTest, ATableFaultNamesItsFileAndLine)
{
    for (const char* faulty : {"key\tv\n2\n", "key\tv\n2\ta\tb\n", "key\tv\n1\tagain\n", "#\nkey\tother\n"})
    {
        const Path sources[] = {Source("a.tsv", "key\tv\n1\tone\n"), Source("b.tsv", faulty)};
        EXPECT_THAT([&] { PackTable(sources, mOutput); }, ThrowsMessage<SourceError>(HasSubstr("b.tsv:2:"))) << faulty;
    }
}

TEST_F(PackersTest, ALevelsRowsCountFromTheBottom)
{
    PackLevel(Source("level.txt", "size 2\nlayer 1 -1 up\n. o\n. .\n"), mOutput);
    EXPECT_THAT(ReadFile(mOutput),
                HasSubstr(R"({"offsetX":1,"offsetY":-1,"LayerX":0,"LayerY":1,"IconDataList":[{"Id":1,"X":2,"Y":2}]})"));

    EXPECT_THAT([&] { PackLevel(Source("level.txt", "size 2\nlayer 0 0\no o\no\n"), mOutput); },
                ThrowsMessage<SourceError>(HasSubstr("level.txt:2:")));
}

TEST_F(PackersTest, SpritesAreTrimmedDerivedAndForgottenWithTheirSource)
{
    Source("_head.svg", R"(<rect xmlns="http://www.w3.org/2000/svg" class="icon-only" display="none"
                                 x="-10" y="0" width="20" height="10"/>)");
    const Path hat = Source("hat.svg", R"(
        <svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" width="40" height="40"
             viewBox="-20 -20 40 40" data-density="2" data-dimmed="true" data-icon="-10 -10 20 20">
          <xi:include href="_head.svg"/>
          <rect x="-5" y="-8" width="10" height="4" fill="red"/>
        </svg>)");
    PackSprite(hat, "DressUp", mOutput, mFolder / "record");
    PackSpriteIndexes(Source("list", (mFolder / "record").string()), mOutput);

    // The red rectangle starts 15 right of and 12 below the view box's corner and measures 10 by
    // 4; density 2 doubles that to 30, 24, 20 and 8. The hidden head adds nothing here.
    EXPECT_EQ(ReadFile(mOutput / "DressUp.atlas"), "hat\t40\t40\t2\t30\t24\t20\t8\t0\t0\t0\t0\n"
                                                   "hat_unactive\t40\t40\t2\t30\t24\t20\t8\t0\t0\t0\t0\n");
    // The icon's box of 20 units becomes 300 pixels, 15 to a unit. The head shows here and spans
    // the full width; the drawing begins 2 units down, at 30, and fills the remaining 270.
    EXPECT_EQ(ReadFile(mOutput / "DressUpIcon.atlas"), "hat\t150\t150\t2\t0\t30\t300\t270\t0\t0\t0\t0\n");
    EXPECT_THAT(ReadFile(mFolder / "record.d"), HasSubstr("_head.svg"));

    PackSpriteIndexes(Source("list", ""), mOutput);
    EXPECT_FALSE(exists(mOutput / "DressUp.atlas"));
    EXPECT_FALSE(exists(mOutput / "DressUp/hat.png"));
}

TEST_F(PackersTest, AFaultyScoreFailsAlthoughItsCompilerDoesNot)
{
    const Path score = Source("tune.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nK:C\nc ^^^^\n");
    EXPECT_THAT([&] { PackSound(score, Source("font.sf3", ""), mFolder / "scratch", mOutput); },
                ThrowsMessage<SourceError>(HasSubstr("tune.abc: error: abc2midi failed")));
}

// What the build knows: which sources each packed file is made from. Changing a source rebuilds only what names it.
TEST(AssetBuildTest, EachPackedFileIsMadeFromItsOwnSourceAlone)
{
    // The test program must lie in a folder directly inside the build folder, and the build folder
    // beside the assets.
    const Path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const std::string sourceFolder = (build.parent_path() / "assets/").string();
    const std::vector<std::string> outputs = Split(ReadFile(build / "asset-work/outputs.list"), ';');
    for (const char* kind : {".svg.sprites", ".ogg", ".json", "/UI/Parts/Frame.xml", "/LevelTemplate.txt"})
    {
        const auto output =
            std::ranges::find_if(outputs, [&](const std::string& path) { return path.ends_with(kind); });
        ASSERT_NE(output, outputs.end()) << kind;
        const std::string command = "ninja -C '" + build.string() + "' -t query '" + *output + "'";
        // With pclose as its deleter, the pipe is closed however the loop's body is left.
        const std::unique_ptr<FILE, int (*)(FILE*)> answer(popen(command.c_str(), "r"), pclose);
        std::string text;
        for (char buffer[4096]; const std::size_t count = fread(buffer, 1, sizeof buffer, answer.get());)
            text.append(buffer, count);

        // The inputs are listed before the outputs that the file is an input of.
        std::vector<std::string> sources;
        // Inputs outside the asset folder are passed over, so only true sources are counted.
        for (const std::string& line : Split(text.substr(0, text.find("outputs:")), '\n'))
            if (line.find(sourceFolder) != std::string::npos)
                sources.push_back(line);
        EXPECT_EQ(sources.size(), 1u) << *output << "\n" << text;
    }
}

} // namespace
} // namespace pack
