/*
 * Lets a test write a story as a few Line values and run it in the real home. GoHome brings a
 * prepared player there, Script turns the lines into table rows and loads them, and Play does both
 * and starts the first step. The remaining helpers wait for objects or read texts, sprites and
 * events. Script replaces the shared tables as a whole, so it carries the existing strings over.
 */
#include "home_content/StoryTest.h"

#include "data/tables/StoryTemplate.h"
#include "data/tables/TalkActionTemplate.h"

namespace larkspur
{
namespace
{

constexpr std::string_view kCellSeparator = "%^%";
constexpr std::string_view kRowSeparator = "%-%\n";
constexpr int kStepColumns = 27;
constexpr int kHeroineColumn = 14;
constexpr int kWearColumn = 17;
constexpr int kSoundColumn = 18;

} // namespace

void StoryTest::GoHome(const std::function<void()>& arrange)
{
    Launch();
    Step();
    Player().SetStory(Player().GetStoryTemplate()->key, 1);
    Hub().IsPopOutDicount = Hub().IsPopOutRoll = true;
    // Runs between launch and home, so whatever it changes in the player or the tables is there
    // when the home is built.
    arrange();
    // A failed assertion leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(WaitForScene("StoreScene"));
    Wait(2);
}

void StoryTest::SkipTutorial()
{
    using enum EnumGuidePoint;
    for (const EnumGuidePoint point : {Guide_MainTask, Guide_PlayGame, Guide_SecondTask})
        Hub().SaveGuide(point);
}

void StoryTest::Script(const std::vector<Line>& lines)
{
    std::map<std::string, std::string> texts;
    for (const auto& [key, row] : StringTemplate::Dic())
        texts.emplace(key, row->text);
    // Files each wording under a new key and returns the keys joined by commas. The number is the
    // size of the map, which grows with each entry: with 10 texts, two wordings become @trial10
    // and @trial11. Since the keys are joined and not the wordings, a wording may contain a comma.
    const auto keysOf = [&texts](const std::vector<std::string>& wordings) {
        std::vector<std::string> keys;
        for (const std::string& wording : wordings)
        {
            keys.push_back(fmt::format("@trial{}", texts.size()));
            texts.emplace(keys.back(), wording);
        }
        return Join(keys, ",");
    };

    std::vector<std::string> steps;
    for (const Line& line : lines)
    {
        // A line without a key is named after its position, so the third line becomes Trial_3.
        std::vector<std::string> cells{line.key.empty() ? fmt::format("Trial_{}", steps.size() + 1) : line.key,
                                       std::to_string(line.delay),
                                       std::to_string(static_cast<int>(line.kind)),
                                       std::to_string(line.talkType),
                                       line.bubble,
                                       "",
                                       line.side,
                                       keysOf({line.speaker}),
                                       keysOf(line.texts),
                                       line.picture,
                                       keysOf(line.answers),
                                       line.keepsAnswer ? "true" : "false"};
        // The list above fills columns 0 to 11. The row must be widened before columns 14, 17 and
        // 18 are written, since they lie beyond its end.
        cells.resize(kStepColumns);
        cells[kHeroineColumn] = line.heroine;
        cells[kWearColumn] = line.wear;
        cells[kSoundColumn] = line.sound;
        steps.push_back(Join(cells, kCellSeparator));
    }

    std::vector<std::string> textRows;
    for (const auto& [key, text] : texts)
        textRows.push_back(fmt::format("{}{}{}", key, kCellSeparator, text));
    StringTemplate::SetSerializeCsv(Join(textRows, kRowSeparator));
    TalkActionTemplate::SetSerializeCsv(Join(steps, kRowSeparator));

    // Works on a copy, so the task table keeps its own story. The queue is filled last because it
    // is built from the steps loaded above.
    TaskTemplate task = *TaskTemplate::Lis().front();
    task.TaskStory = "Trial";
    Story().InitTaskTalkActionList(task);
}

void StoryTest::Play(const std::vector<Line>& lines)
{
    GoHome();
    Script(lines);
    // Drops what was logged on the way home, so that later checks of the log see the story alone.
    TakeLog();
    Story().PopAction();
}

void StoryTest::TapWhenReady(std::string_view name)
{
    ASSERT_TRUE(WaitUntil([&] { return IsShown(name) && IsTappable(name); })) << name;
    Tap(name);
}

std::vector<std::string> StoryTest::TextsOf(std::string_view name) const
{
    std::vector<std::string> texts;
    for (const ObjectView& view : Tree())
        if (view.name == name && view.text)
            texts.push_back(*view.text);
    return texts;
}

std::string StoryTest::SpriteOf(std::string_view name) const
{
    const Sprite* sprite = Get(name).Get<Image>().Sprite();
    return sprite ? sprite->Name() : "";
}

ScriptedSdk::AnalyticsEvent StoryTest::TakeEvent(std::string_view name)
{
    // Takes all waiting events, not just the one asked for, so a second call cannot find others
    // from the same stretch.
    for (const ScriptedSdk::AnalyticsEvent& event : Sdk().TakeEvents())
        if (event.name == name)
            return event;
    ADD_FAILURE() << "No event " << name;
    return {};
}

} // namespace larkspur
