/*
 * Implements the steps that the home tests are written in. A test arrives on a prepared save,
 * starts a task from the board, picks and confirms where a choice opens, and lets PlayOn tap
 * through the rest until the head-up display is back. That display, judged by the task button's
 * canvas group, is the sign that a task has begun or ended. What was saved is then checked after a
 * restart.
 */
#include "home/HomeTest.h"

#include "data/tables/StoryTemplate.h"
#include "engine/graphics/CanvasGroup.h"
#include "home_content/TaskItem.h"
#include "home_content/UITaskBoard.h"

namespace larkspur
{
namespace
{

constexpr double kPatienceSeconds = 90;

// Task "0201005" belongs to the story "Player0201".
std::string StoryOf(const std::string& taskId)
{
    return "Player" + taskId.substr(0, 4);
}

} // namespace

void HomeTest::ArriveBefore(const std::string& taskId, LaunchOptions options)
{
    // The tasks before this one in its story: "0101004" gives 0101001, 0101002 and 0101003, and a
    // story's first task gives an empty list.
    std::vector<std::string> earlier;
    for (int number = 1; number < std::stoi(taskId.substr(4)); ++number)
        earlier.push_back(fmt::format("{}{:03}", taskId.substr(0, 4), number));
    const std::string chapter = taskId.substr(0, 2);
    // Inserting keeps a key that the test has set itself, so a test can override these defaults,
    // for example with another NpcKey.
    options.saved.insert({
        {"StoryId", StoryOf(taskId) + ",1"},
        {"FinishTask" + StoryOf(taskId), Join(earlier, ",")},
        {"NpcKey", "Player" + chapter + "001"},
        {"RoomKey", "Room" + chapter + "001"},
        {"Guide", "Guide_MainTask,Guide_PlayGame,Guide_SecondTask"},
        {"GoldNumber", kGold},
    });
    // The game must stop first, because emplace deletes the folder of the previous launch before
    // it makes the new one.
    Stop();
    options.config.dataDir = mSaveFolder.emplace().Path();
    Launch(options);
    WaitForHome();
}

void HomeTest::WaitForHome()
{
    ASSERT_TRUE(WaitForScene(kHomeScene));
    Wait(1.5);
}

void HomeTest::RestartHome()
{
    Restart();
    WaitForHome();
}

void HomeTest::TapWhenReady(std::string_view name)
{
    ASSERT_TRUE(WaitUntil([&] { return IsTappable(name); }, 20)) << name << " cannot be tapped";
    Wait(0.5); // it may still be on its way
    Tap(name);
}

void HomeTest::StartTask(const std::string& taskId)
{
    TapWhenReady("TaskButton");
    // Runs again and again: it first taps away a gift or reward that covers the board, then taps
    // the task's row, and succeeds once the home reports the task as running.
    const auto tapRow = [&] {
        Wait(0.5);
        for (const char* reward : {"UIGift", "UITaskReward"})
            if (GameObject* button = IsShown(reward) ? FirstTappable(Get(reward)) : nullptr)
                Tap(*button);
        for (const auto& [id, row] : UITaskBoard::Instance()->AllTaskItemDic)
            if (id == taskId && row && IsTappable(row->Button_Task->Object()))
                Tap(row->Button_Task->Object());
        return Home().IsInTask == taskId;
    };
    ASSERT_TRUE(WaitUntil(tapRow, 1)) << "The board does not sell " << taskId;
    // PlayOn takes a tappable display for the end of a task, so the old one has to be out before
    // this returns.
    ASSERT_TRUE(WaitUntil([&] { return !IsDisplayIn(); }));
}

void HomeTest::Pick(int option)
{
    Wait(1);
    // The panel that is in use rests at y 0. The comparison is exact, so the wait above has to
    // outlast its slide.
    const bool isWear = Get("MakeUpMovePoint").LocalPosition().y == 0;
    // The first child is the pattern of the icons.
    Tap(Get(isWear ? "MakeUpMovePoint/ChooiceGroup" : "DecorateMovePoint/ChooiceGroup").Child(option + 1));
}

void HomeTest::Confirm()
{
    Tap(IsTappable("ChooiceMakeupConfirm") ? "ChooiceMakeupConfirm" : "ChooiceDecorateConfirm");
}

void HomeTest::PlayOn()
{
    constexpr double kGlanceSeconds = 0.5;
    for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds)
    {
        Wait(kGlanceSeconds);
        if (IsDisplayIn())
        {
            Wait(kGlanceSeconds);
            return;
        }
        // Confirming comes before the general search for a button; otherwise the loop could keep
        // tapping the panel's icons and never accept one.
        if (IsTappable("ChooiceMakeupConfirm") || IsTappable("ChooiceDecorateConfirm"))
            Confirm();
        else if (GameObject* button = FirstTappable(Home().Object()))
            Tap(*button);
    }
    FAIL() << "The display never came back";
}

bool HomeTest::IsDisplayIn() const
{
    const GameObject* button = Find("TaskButton");
    const CanvasGroup* group = button ? button->Find<CanvasGroup>() : nullptr;
    return group && group->TakesTaps();
}

GameObject* HomeTest::FirstTappable(const GameObject& root) const
{
    for (const Button* button : root.FindAllInTree<Button>(Search::ActiveOnly))
        if (IsTappable(button->Object()))
            return &button->Object();
    return nullptr;
}

bool HomeTest::Shows(std::string_view sprite) const
{
    // A sprite counts when it is practically opaque: its own alpha times that of its parents must
    // exceed 0.99, so an image at 1 under a parent at 0.5 does not show.
    for (const char* part : {"UIButtomLayer", "CharacterBornPoint"})
        for (const Image* image : Get(part).FindAllInTree<Image>(Search::ActiveOnly))
            if (image->Sprite() && image->Sprite()->Name() == sprite &&
                image->Alpha() * InheritedAlpha(image->Object()) > 0.99f)
                return true;
    return false;
}

bool HomeTest::IsFinished(const std::string& taskId)
{
    // Exactly one entry, so a task recorded twice fails as well.
    return std::ranges::count(Player().GetFinisTasks(StoryOf(taskId)), taskId) == 1;
}

} // namespace larkspur
