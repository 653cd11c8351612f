// Every table parses, and what its rows name exists. The story's, rooms' and wardrobe's tables have their own files.
#include "content/Content.h"
#include "data/VedezeVevaData.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <regex>

namespace larkspur
{

TEST_F(Content, EveryCellIsReadableAndEveryReferenceHasItsRow)
{
    ForEachEdition([&] {
        // The lambda is a template, called with a row type for each table, so a table added to
        // AllTables is checked without a change here.
        AllTables::ForEach([&]<class Row>() {
            SetSubject(std::string(Row::kName));
            // An empty table would let the tests that go row by row pass without checking
            // anything.
            Require(Row::Dic().size() > 0, "has rows");
            // The flaws are already collected by the table, so each one is reported as a failure
            // of its own.
            for (const std::string& flaw : Row::Flaws())
                Require(false, flaw);
        });
    });
}

TEST_F(Content, TextsAreTranslatedAndCanBeDrawn)
{
    // Declared outside ForEachRow so that it outlives the change from one language to the next.
    std::map<std::string, bool> takesArgument;
    ForEachRow([&](const StringTemplate& row) {
        // regex_match has to cover the whole key, so "@12" passes and "@12a" does not.
        Require(std::regex_match(row.key, std::regex("@[0-9]+")), "has a key of \"@\" and digits");
        Require(!engine::Trim(row.text).empty(), "has a text");
        RequireGlyphs(row.text);
        const bool takes = engine::Contains(row.text, "{0}");
        // emplace keeps the value of the first row seen with this key and returns it later. If
        // "@12" has "{0}" in one language, the stored true differs from false in the other and the
        // row is reported.
        Require(takesArgument.emplace(row.key, takes).first->second == takes, "has \"{0}\" in both languages or none");
    });
}

TEST_F(Content, ChannelsLeadToUsableParameters)
{
    ForEachRow([&](const DifferenceTemplate& channel) {
        Require(channel.key == engine::ToLower(channel.key), "has a lower-case key");
        // Main is tested first, so a channel without one is reported and not dereferenced.
        Require(channel.Main && channel.Main->OrlainePara, "leads to game parameters");
        Require(channel.UserAgreeInfo && channel.PrivacyAgreeInfo, "has both agreements");
    });
    ForEachRow([&](const OrlaineTemplate& parameters) {
        Require(parameters.MaxLifeValue > 0 && parameters.LifeRecoverTime > 0, "has lives that come back");
        RequireNumbers("TaskReward", parameters.TaskReward, 2, 2);
        RequireNumbers("WinRate", parameters.WinRate, 3, 3);
        Require(std::ranges::is_sorted(RequireNumbers("WinEffectNumber", parameters.WinEffectNumber, 3, 3)),
                "has rising WinEffectNumber");
    });
}

TEST_F(Content, TheFirstChannelIsTheDesktops)
{
    // The first row in the order of Dic() is meant, so a new channel that comes before it changes
    // what this test looks at.
    const DifferenceTemplate& desktop = *DifferenceTemplate::Dic().begin()->second;
    EXPECT_TRUE(desktop.CanIap && desktop.ShowRate);
    EXPECT_FALSE(desktop.ShowPrivacyAgree || desktop.HasRestore || desktop.ShowQuitButton);
    EXPECT_FALSE(desktop.ShowNormalMoreGame || desktop.ShowNervaMoreGame);
}

TEST_F(Content, EveryChannelSwitchIsOnSomewhereAndOffElsewhere)
{
    using Channel = DifferenceTemplate;
    // The list holds pointers to members, which the range algorithms apply to each row. They need
    // one common type, so a switch of another type would not compile here.
    for (const auto isOn :
         {&Channel::CanIap, &Channel::HasRestore, &Channel::ShowAgeNotice, &Channel::ShowAgeLimit,
          &Channel::ShowSupportEmail, &Channel::ShowHealthTips, &Channel::ShowUserAgreeSetting,
          &Channel::ShowPrivacyAgreeSetting, &Channel::ShowPrivacyAgree, &Channel::ShowKavoLogo,
          &Channel::ShowZemliLogo, &Channel::ShowOstraLogo, &Channel::ShowPindleLogo, &Channel::ShowQuitButton,
          &Channel::ShowNervaMoreGame, &Channel::ShowNormalMoreGame, &Channel::ShowRate})
    {
        // A switch with the same value in all channels fails one of these two checks. A new switch
        // therefore needs a channel with it and one without it.
        EXPECT_TRUE(std::ranges::any_of(Channel::Lis(), isOn));
        EXPECT_FALSE(std::ranges::all_of(Channel::Lis(), isOn));
    }
}

TEST_F(Content, RowsThatTheCodeNamesExist)
{
    EXPECT_TRUE(LevelTemplate::Tem(1));
    EXPECT_TRUE(StoryTemplate::Tem("Player0101"));
    EXPECT_TRUE(NpcTemplate::Tem("Player01001"));
    EXPECT_TRUE(RoomTemplate::Tem("Room01001"));
    EXPECT_TRUE(DiscountShopTemplate::Tem("SaleStore"));
    for (const char* day : {"nextday", "thirdday", "fourthday"})
    {
        // Messages are found by two keys, the kind and the day.
        const MessageTemplate* reminder = MessageTemplate::Tem("notify", day);
        EXPECT_TRUE(reminder && reminder->text) << day;
    }
}

TEST_F(Content, SoundsHaveTheirClips)
{
    ForEachRow([&](const SoundTemplate& sound) {
        // This looks for the file alone. SoundRules.cpp decodes and measures it.
        Require(engine::FileExists(engine::ResourcePath(sound.ClipPath + ".ogg")), "needs the clip " + sound.ClipPath);
        Require(sound.volume > 0, "is audible");
    });
}

TEST_F(Content, ShopRowsHaveTheirPicturesAndTexts)
{
    ForEachRow([&](const TurnTableTemplate& prize) { RequireSprite("UI/" + prize.IconName); });
    ForEachRow([&](const ToolShopTemplate& pack) {
        Require(pack.Des, "has a description");
        // The key has to contain the tool's name, at whatever position.
        Require(engine::Contains(pack.key, pack.ToolType), "has its tool in its key");
    });
}

TEST_F(Content, LevelsHaveTheirLayoutsFacesAndSuccessors)
{
    std::set<std::string> loaded;
    ForEachRow([&](const LevelTemplate& level) {
        // Several rows may share a layout. insert is true for the first of them alone, so each
        // layout is loaded once.
        if (loaded.insert(level.LevelName).second)
            Require(VedezeVevaData::Load(level.LevelName).has_value(), "has a layout");

        const int id = engine::ParseNumber<int>(level.key).value_or(0);
        // JumpLevel takes the place of the next number. Level 7 without one needs a level 8, so
        // the last level in the table has to name where play goes on.
        Require(level.JumpLevel.empty() ? LevelTemplate::Tem(id + 1) : LevelTemplate::Tem(level.JumpLevel),
                "is followed by a level");

        // From here on, failures are reported under the tile set and no longer under the level.
        SetSubject(fmt::format("The tile set \"{}\"", EnumName(level.LevelType)));
        for (const OrlaineTemplate* parameters : OrlaineTemplate::Lis())
            for (int kind = 1; kind <= parameters->TileTypeCount; ++kind)
                RequireSprite(fmt::format("Tiles/{}{}", EnumName(level.LevelType), kind));
    });
}

TEST_F(Content, SpecialLevelsHaveTheirCharacters)
{
    ForEachRow([&](const LevelTemplate& level) {
        if (!level.IsSpecialLevel)
            return;
        // An ordinary level has left above, so these fields may stay empty there.
        for (const std::string& path : {level.SpinePath, level.NormalHItPath, level.SpecialLvHitPath})
            RequireTemplate(path);
        RequireSprite("UI/" + level.SpecialLvEndIcon);
        Require(level.SpecialLvBeginKey && level.NormalHItSound && level.SpecialLvHitSound, "has a title and sounds");
        // States are separated by bars and their fields by commas. In "a,b,c,d|e,f,g,h" the texts
        // are c and g.
        for (const std::string& state : engine::Split(level.SpecialLvHitEffectInfo, "|"))
        {
            const std::vector<std::string> fields = engine::Split(state, ",");
            // The count is checked first, as fields[2] does not exist in a shorter state.
            if (Require(fields.size() == 4, "has four fields in the state " + state))
                RequireText(fields[2]);
        }
    });
}

} // namespace larkspur
