// The level's goal: its display, its progress, and the test for a win.
#include "board/GameScene.h"

#include "board/rules/SlotBar.h"
#include "core/DebugTool.h"
#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "engine/graphics/GraphicTweens.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr float kGoalIconWidth = 100;
constexpr Vec2 kSmallestGoalRow{300, 120};
constexpr std::string_view kChargeSound = "2004";
constexpr std::string_view kCreditTrigger = "credit";
constexpr float kChargeDelay = 0.17f; // until the meteor is about to land
constexpr float kChargeSeconds = 0.5f;

} // namespace

// Splits levels into two sorts: those that count triples of whatever kind, and those with a target
// for each wanted kind.
bool GameScene::CountsTriples() const
{
    return Level().TaskType == EnumTaskType::EliminateCount;
}

// MatchCount is in tiles. With three to a triple, 30 tiles make a target of 10, and a remainder is
// dropped.
int GameScene::TripleTarget() const
{
    return Level().MatchCount / rules::kTriple;
}

// TypeList sets the width of the goal row, so SetIcons has to fill it before this runs.
void GameScene::InitUI()
{
    ccTaskBarPoint().SetActive(CountsTriples());
    ccTaskIconGroupPoint().SetActive(!CountsTriples());
    if (CountsTriples())
        ccTaskTarget_Text().SetText(fmt::format("0/{}", TripleTarget()));
    for (const Handle<TaskIconModel>& icon : ccTaskIcon_TaskIconModel().CopyForEachGoal())
        TaskIconDic[icon->TileId] = icon;
    // Two goals would need 200 but get the smallest width, 300; five get 500.
    ccTaskIconGroupPoint().SetSize(
        {std::max(kGoalIconWidth * TypeList.size(), kSmallestGoalRow.x), kSmallestGoalRow.y});

    UpdateToolsCount();
    LocalizeTexts(ccUIMain());
    ccLevelNum_Text().SetText(std::to_string(PlayerData::Instance().GetShowLevel()));
    ccLevelLabel_Text().SetText(StoredText("@0404"));
}

void GameScene::UpdateUI()
{
    if (CountsTriples())
    {
        ccTaskTarget_Text().SetText(fmt::format("{}/{}", EliminateCount, TripleTarget()));
        GameManager::PlaySoundEffect(kChargeSound);
        // A met goal shows a full bar, however far the count overshoots. This also keeps a target
        // of 0 out of the division.
        const float fill = AreGoalsMet() ? 1 : static_cast<float>(EliminateCount) / TripleTarget();
        tween::FillAmount(ccCharge_Image(), fill, kChargeSeconds).SetDelay(kChargeDelay);
    }
    for (const auto& [kind, icon] : TaskIconDic)
        icon->UpdateCount();
    UpdateToolsCount();
}

// The counting branch returns before EliminateEffect because TileEffectFly spawns a burst of its
// own. In the other branch the burst comes for any kind, wanted or not.
void GameScene::CreditTriple(int kind, int firstPosition)
{
    const int lastPosition = firstPosition + rules::kTriple - 1;
    if (CountsTriples())
    {
        ++EliminateCount;
        ccTaskTarget_Text().Object().Get<Animator>().SetTrigger(kCreditTrigger);
        TileEffectFly(lastPosition);
        return;
    }

    const auto goal = TaskIconDic.find(kind);
    // The goal is tested before the credit and again after it. Thus the triple that completes a
    // goal counts as its final hit, even when other goals are still open, and later triples of
    // that kind merely burst.
    if (goal != TaskIconDic.end() && !goal->second->CheckFinishTarget())
    {
        TaskIconModel& icon = *goal->second;
        icon.CurrentCount += rules::kTriple;
        icon.Object().Get<Animator>().SetTrigger(kCreditTrigger);
        TileEffectFlyType(icon, lastPosition, Level().IsSpecialLevel, icon.CheckFinishTarget());
    }
    EliminateEffect(firstPosition);
}

// A fraction from 0 to 1, and 0 when nothing is wanted. Each goal is capped at its target, so a
// surplus of one kind cannot stand in for another: 9 of 6 and 3 of 9 give (6 + 3) / 15 = 0.6.
float GameScene::GetCurrentPercent() const
{
    int collected = 0;
    int wanted = 0;
    for (const auto& [kind, icon] : TaskIconDic)
    {
        collected += std::min(icon->CurrentCount, icon->TargetNumber);
        wanted += icon->TargetNumber;
    }
    return wanted == 0 ? 0 : static_cast<float>(collected) / wanted;
}

bool GameScene::AreGoalsMet() const
{
    if (CountsTriples())
        return EliminateCount >= TripleTarget();
    return std::ranges::all_of(TaskIconDic, [](const auto& goal) { return goal.second->CheckFinishTarget(); });
}

// Either an empty board or met goals win the level. Tiles still in the bar do not hold the win
// back.
void GameScene::CheckIsGameOver()
{
    if (IsGameOver || (GetTotalRemain() > 0 && !AreGoalsMet()))
        return;
    DebugTool::Instance().Log("GameOver");
    GameOverFuc(true);
}

} // namespace larkspur
