/*
 * Implements the shared steps of the panel tests: starting on the board or at home, losing,
 * spending lives and reading analytics. Both starts launch the app, install a default trial level,
 * run the caller's arrangement and then wait for the scene, so arrangements can override the
 * defaults. The assertions in these helpers end only the helper itself, and a calling test runs on
 * after a failure.
 */
#include "level_panels/PanelTest.h"

#include "data/tables/StoryTemplate.h"

namespace larkspur
{

void PanelTest::PlayLevel(const std::function<void()>& arrange, std::string appTag)
{
    Launch({.scene = "GameScene", .appTag = std::move(appTag), .saved = {{"ShowLevel", 2}}});
    Step();
    TrialLevel().Install();
    arrange();
    ASSERT_TRUE(WaitForScene("GameScene"));
    ASSERT_TRUE(WaitUntil([] { return Board().IsGameStart; }));
}

void PanelTest::GoHome(const std::function<void()>& arrange, std::string appTag)
{
    Launch({.appTag = std::move(appTag)});
    Step();
    TrialLevel().Install();
    Player().SetStory(Player().GetStoryTemplate()->key, 1);
    Hub().SaveGuide(EnumGuidePoint::Guide_MainTask);
    Hub().SaveGuide(EnumGuidePoint::Guide_SecondTask);
    Hub().IsPopOutDicount = Hub().IsPopOutRoll = true;
    arrange();
    ASSERT_TRUE(WaitForScene("StoreScene"));
    Wait(2);
}

void PanelTest::TapAndWait(std::string_view name, double seconds)
{
    Tap(name);
    Wait(seconds);
}

// Skips a tile when two of its kind are in the bar, so no three meet there: of kinds 4, 4, 4, 7
// the third 4 is passed over. Once the game is over, the remaining tiles are passed over too.
void PanelTest::Lose()
{
    const auto inBar = [](int kind) {
        return std::ranges::count_if(Board().EliminateList, [kind](const auto& tile) { return tile->Type == kind; });
    };
    for (const Handle<ItemIconView>& tile : Board().BoardTiles())
        if (!Board().IsGameOver && inBar(tile->Type) < 2)
            Tap(tile->Object());
    ASSERT_TRUE(WaitUntil([this] { return IsShown("UIRevive"); }));
    Wait(kMoment);
}

void PanelTest::SpendAllLives()
{
    // Ends only because each call lowers the count.
    while (Player().GetLifeCount() > 0)
        Player().SetLifeTime(false);
}

std::vector<std::string> PanelTest::TakeEvents(std::string_view name)
{
    // Events of other names stay in mEvents for later calls, so the order in which a test asks
    // about names does not matter.
    std::ranges::move(Sdk().TakeEvents(), std::back_inserter(mEvents));
    std::vector<std::string> found;
    for (const ScriptedSdk::AnalyticsEvent& event : mEvents)
    {
        if (event.name != name)
            continue;
        // ABT must come first in each event; it is checked here because the result leaves it out.
        EXPECT_EQ(event.params.at(0).first, "ABT");
        std::vector<std::string> params;
        for (const auto& [key, value] : event.params)
            if (key != "ABT" && key != "duration")
                params.push_back(key + "=" + value);
        found.push_back(Join(params, " "));
    }
    std::erase_if(mEvents, [name](const auto& event) { return event.name == name; });
    return found;
}

} // namespace larkspur
