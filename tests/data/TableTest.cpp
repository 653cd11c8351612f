/*
 * Checks how packaged text becomes table rows: found by key, converted cell by cell to the types
 * of their fields, and linked to rows of other tables. Most tests replace a table through
 * SetSerializeCsv and read it back with Tem for one row or Lis for several. Bad cells are gathered
 * in Flaws and bad rows are logged, while the rest of the table stays usable. The last tests
 * switch channel and language, which select other variants of the packaged tables.
 */
#include "data/ConfigManager.h"
#include "data/Tables.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Rows and cells separated by ";" and "|", for legibility.
std::string Packaged(std::string_view text)
{
    return engine::ReplaceAll(engine::ReplaceAll(text, "|", "%^%"), ";", "%-%\n");
}

template <class Row>
std::vector<std::string> Keys(const RowList<Row>& rows)
{
    std::vector<std::string> keys;
    // A reference without a row is a null entry in the list, written as null here so that it can
    // be compared.
    for (const Row* row : rows)
        keys.push_back(row ? row->key : "null");
    return keys;
}

class TableTest : public GameTest
{
protected:
    TableTest() { Prepare(); }
};

TEST_F(TableTest, LooksRowsUpByJoinedKeysAndKeepsTableOrder)
{
    // The line break inside a cell ends no row, outer spaces are kept in text, and a surplus cell
    // is ignored.
    StringTemplate::SetSerializeCsv(Packaged("abc|1;5| two\nlines ;ab:c|3|ignored;ab|4"));

    EXPECT_EQ(StringTemplate::Tem(5), StringTemplate::Tem("5"));
    EXPECT_EQ(StringTemplate::Tem(5)->text, " two\nlines ");
    EXPECT_EQ(StringTemplate::Tem("ab", "c")->text, "3");
    EXPECT_EQ(StringTemplate::Tem("AB"), nullptr);
    // Matches whole parts of a key, so ab finds ab:c and ab but not abc.
    EXPECT_THAT(Keys(StringTemplate::Lis("ab")), ElementsAre("ab:c", "ab"));
    EXPECT_THAT(Keys(StringTemplate::Lis()), ElementsAre("abc", "5", "ab:c", "ab"));
}

TEST_F(TableTest, ReadsCellsByTheTypesOfTheirFields)
{
    // The row good has spaces, a plus sign and capitals around valid values. The row bad fails in
    // four fields: a fraction for an integer, an enum name in the wrong case, an integer out of
    // range and 1 for a bool. In number the enum is given as 2, and blank cells give zeros without
    // a flaw.
    TurnTableTemplate::SetSerializeCsv(
        Packaged("good|icon| -12 |heart|+3|1| TRUE ;bad||1.5|Heart|99999999999||1;number|||2|||"));
    const auto cells = [](const char* key) {
        const TurnTableTemplate& row = *TurnTableTemplate::Tem(key);
        return std::tuple(row.RewardCount, row.RewardType, row.PosId, row.IsTopPrize);
    };

    EXPECT_EQ(cells("good"), std::tuple(-12, RewardType::heart, 3, true));
    EXPECT_EQ(cells("bad"), std::tuple(0, RewardType::None, 0, false));
    EXPECT_EQ(cells("number"), std::tuple(0, RewardType::money, 0, false));
    EXPECT_THAT(TurnTableTemplate::Flaws(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("\"bad\""))));

    SoundTemplate::SetSerializeCsv(Packaged("1|clip|2.5e-1|0,5|false"));
    EXPECT_EQ(SoundTemplate::Tem(1)->Delay, 0.25f);
    EXPECT_EQ(SoundTemplate::Tem(1)->volume, 0);
}

TEST_F(TableTest, ReferencesKeepOneEntryForEachPiece)
{
    StringTemplate::SetSerializeCsv(Packaged("a|A;b|B"));
    // Empty pieces are dropped and repeats kept. The second piece of blank starts with a space,
    // names no row and becomes null. The field text takes the first piece, so x makes it null in
    // lost. Those two are the flaws; an empty cell is none.
    MessageTemplate::SetSerializeCsv(Packaged("gaps|b,,a,b,;blank|a, b;lost|x,a;empty|"));

    EXPECT_THAT(Keys(MessageTemplate::Tem("gaps")->textList), ElementsAre("b", "a", "b"));
    EXPECT_EQ(MessageTemplate::Tem("gaps")->text, StringTemplate::Tem("b"));
    EXPECT_THAT(Keys(MessageTemplate::Tem("blank")->textList), ElementsAre("a", "null"));
    EXPECT_EQ(MessageTemplate::Tem("lost")->text, nullptr);
    EXPECT_EQ(MessageTemplate::Tem("empty")->text, nullptr);
    EXPECT_EQ(MessageTemplate::Flaws().size(), 2u);
}

TEST_F(TableTest, AMalformedRowIsNamedAndTheOthersStayUsable)
{
    // The row short lacks a cell and is left out; of two rows with the same key the first stays.
    StringTemplate::SetSerializeCsv(Packaged("a|first;short;a|second;b|B"));

    EXPECT_THAT(Keys(StringTemplate::Lis()), ElementsAre("a", "b"));
    EXPECT_EQ(StringTemplate::Tem("a")->text, "first");
    ExpectError("StringTemplate: row \"short\"");
    ExpectError("StringTemplate: a second row has the key \"a\"");
}

TEST_F(TableTest, AChannelGetsItsVariantAndOldRowsStayValid)
{
    const auto asksForRating = [] {
        return std::ranges::count(TaskTemplate::Lis(), true, &TaskTemplate::ShowRate) > 0;
    };
    // Held across the Reset: the old row must still be readable afterwards, although lookups then
    // give a different one.
    const TaskTemplate* before = TaskTemplate::Tem("0101001");
    const std::size_t rowCount = TaskTemplate::Dic().size();
    EXPECT_TRUE(asksForRating());

    ConfigManager::Reset("ZQVUX");
    EXPECT_FALSE(asksForRating());
    EXPECT_EQ(TaskTemplate::Dic().size(), rowCount);
    EXPECT_NE(TaskTemplate::Tem("0101001"), before);
    EXPECT_EQ(before->Des->text, TaskTemplate::Tem("0101001")->Des->text);

    ConfigManager::Reset("dovr");
    EXPECT_TRUE(asksForRating());
}

TEST_F(TableTest, AnyChineseGetsTheChineseTexts)
{
    const auto textIn = [this](const char* language) {
        LaunchOptions options;
        options.config.language = language;
        Prepare(options);
        return MessageTemplate::Tem("notify", "nextday")->text->text;
    };

    EXPECT_THAT(textIn("ChineseTraditional"), HasSubstr("飞燕草"));
    EXPECT_THAT(textIn("German"), HasSubstr("Larkspur"));
}

} // namespace
} // namespace larkspur
