/*
 * Presents the coming level with its goals and the tool stock, and starts it. The panel opens over
 * the home scene or, for a retry, over the board; IsGame tells the two apart and is set with
 * InType before UIAppear(). Closing a retry runs LeaveBoard(), which reports the failure and loads
 * the home scene if CloseThis is set. Play loads the board or, when no life is left, gives way to
 * UILife.
 */
#include "level_panels/UIGame.h"

#include "board/BoardTool.h"
#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/RewardedAd.h"
#include "core/effects/AutoDestory.h"
#include "core/scenes/LoadingScene.h"
#include "core/widgets/Counters.h"
#include "data/tables/LevelTemplate.h"
#include "home/StoreScene.h"
#include "level_panels/LevelEnd.h"
#include "level_panels/UILife.h"

namespace larkspur
{
namespace
{

constexpr float kGuideDelaySeconds = 1;
constexpr Vec3 kGuideFingertip{120, -5, 0}; // on Play, clear of its label
constexpr float kGainEffectSeconds = 2;
constexpr int kTilesPerTriple = 3;

std::string GoalSprite(EnumTileType set, const std::string& entry)
{
    if (entry == "0") // its kind is drawn when the level is dealt
        return "tile_question";
    if (entry == "99")
        return "S01";
    // Other entries are appended to the set's name in lower case: "7" in a set named Abc gives
    // "abc7".
    return ToLower(EnumName(set)) + entry;
}

void Show(UIGame& panel, bool isGame, std::string inType)
{
    panel.IsGame = isGame;
    panel.InType = std::move(inType);
    panel.UIAppear();
}

} // namespace

UIGame& UIGame::Create(GameObject& transform)
{
    return CreateUnder(transform);
}

void UIGame::ShowAtHome(std::string inType)
{
    Show(Create(StoreScene::Instance()->PopLayer()), false, std::move(inType));
}

void UIGame::ShowRetry()
{
    Show(Create(GameScene::Instance()->ccUIPop()), true, "gameLose");
}

void UIGame::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIGame::OnClickClose);
    ccButtonAd_Button().onClick.Add(this, &UIGame::OnClickWatchAd);
    ccButtonPlay_Button().onClick.Add(this, &UIGame::OnClickPlayGame);
    UpdateLevelTaskInfo();
    UpdateToolInfo();
}

void UIGame::UpdateLevelTaskInfo()
{
    PlayerData& player = PlayerData::Instance();
    ccTextLevel_Text().SetText(FormatText("@0203", player.GetShowLevel()));

    const LevelTemplate* level = LevelTemplate::Tem(player.GetLevel());
    // A level without a template counts as no triples level, so the icon point is shown but gets
    // no icons.
    const bool countsTriples = level && level->TaskType == EnumTaskType::EliminateCount;
    ccTaskBarPoint().SetActive(countsTriples);
    ccTaskIconPoint().SetActive(!countsTriples);
    // Only the pattern that AddGoalIcons() clones, so it stays hidden and each clone is switched
    // on.
    ccTaskIcon().SetActive(false);
    if (countsTriples)
    {
        // MatchCount is in tiles: 90 gives 30 triples, and so does 91, as the division drops the
        // rest.
        const int triples = level->MatchCount / kTilesPerTriple;
        ShowNumber(ccTaskCount_Text(), triples);
        ccTaskBarShow_Text().SetText(FormatText("@0402", triples));
    }
    else if (level && TaskIconList.empty())
        AddGoalIcons(*level);
}

// Appends to TaskIconList, so it is called only while that is empty; a second run would show each
// goal twice.
void UIGame::AddGoalIcons(const LevelTemplate& level)
{
    const std::vector<std::string> kinds = Split(level.TargetTileList, "_");
    const std::vector<std::string> counts = Split(level.CountList, "_");
    // Pairs the lists by position up to the shorter one: "1_4_0" with "6_9" gives two icons, 1
    // with 6 and 4 with 9.
    for (std::size_t i = 0; i < std::min(kinds.size(), counts.size()); ++i)
    {
        GameObject& icon = ccTaskIcon().Clone(ccTaskIcon().Parent());
        icon.SetActive(true);
        TaskIconList.emplace_back(icon.Get<TaskIcon>())->Init(GoalSprite(level.LevelType, kinds[i]), counts[i]);
    }
}

void UIGame::UpdateToolInfo()
{
    ShowNumber(ccTool1Text_Text(), kUndoTool.Stock());
    ShowNumber(ccTool2Text_Text(), kTipsTool.Stock());
    ShowNumber(ccTool3Text_Text(), kRemapTool.Stock());
}

void UIGame::UIAppear()
{
    UpdateToolInfo(); // the wheel or the shop may have added some since the last showing
    Open("1004");
    if (!SceneBase::IsAtHome())
        return;

    StoreScene::Instance()->UI_OutResPoint();
    // IsOpen() is asked when the delay is over, so if the panel has closed meanwhile, Play isn't
    // lifted.
    if (Hub().CheckHasGuide(EnumGuidePoint::Guide_PlayGame))
        Hub().DelayDoAction(kGuideDelaySeconds, {this, [this] { SetPlayGuideShown(IsOpen()); }});
}

void UIGame::DisAppear()
{
    if (SceneBase::IsAtHome())
    {
        StoreScene::Instance()->UI_InResPoint();
        // Takes Play back from the guide's mask, or it would stay behind in the home scene.
        SetPlayGuideShown(false);
    }
    Close(IsGame ? Action(this, &UIGame::LeaveBoard) : Action());
}

// The guide lifts Play out of the panel, above the home scene's mask.
void UIGame::SetPlayGuideShown(bool shown)
{
    GameObject& play = ccButtonPlay_Button().Object();
    // Play's place in the hierarchy is the state itself, so a repeated call finds nothing to
    // change and returns.
    const bool isLifted = !play.IsWithin(Object());
    if (shown == isLifted)
        return;

    StoreScene& home = *StoreScene::Instance();
    home.ccGuideMaskPoint().SetActive(shown);
    play.SetParent(shown ? &home.ccGuideMaskPoint() : &ccFrame());
    home.ccPoint4().SetPosition(play.LocalToWorld(kGuideFingertip));
    home.ccPoint4().SetActive(shown);
}

void UIGame::LeaveBoard()
{
    // Not set when a retry fails for lack of lives: the board then stays loaded under the life
    // panel.
    if (CloseThis)
        LoadingScene::GotoScene(kHomeScene);
    TrackLevelEnd({.result = "fail", .behavior = "close"});
}

void UIGame::OnClickClose()
{
    CloseThis = true;
    DisAppear();
}

void UIGame::OnClickPlayGame()
{
    PlayerData& player = PlayerData::Instance();
    // Both have to be used up: with 0 lives but unlimited time remaining, the level still starts.
    if (player.GetLifeCount() <= 0 && player.GetUnLimitTimeSpan() <= 0)
    {
        UILife& lives = UILife::Create(SceneBase::Current()->PopLayer());
        lives.Intype = UILife::kFromPlay;
        lives.UIAppear();
        CloseThis = !IsGame;
        DisAppear();
        HandOver();
        return;
    }

    // Reported before the scene change, because the event's duration is read from the loaded
    // board.
    if (IsGame)
        TrackLevelEnd({.result = "fail", .behavior = "play"});
    LoadingScene::GotoScene(kBoardScene);
    Hub().TrackEvent3TilesGameIn(InType);
    if (!IsGame)
        Hub().ShowInterstitial1({kUnowned, LogInterstitialResult});
}

void UIGame::OnClickWatchAd()
{
    // Captures nothing, so the tools are added whether or not the panel is still there; the effect
    // and the new numbers are tied to the panel.
    const auto grant = [] {
        for (const BoardTool* tool : kBoardTools)
            tool->Add(1);
    };
    const auto showGain = [this] {
        PlayEffectWithSound();
        UpdateToolInfo();
    };
    WatchRewardedAd({.place = EnumAdPosition::TaskPopToolGet,
                     .buttons = {ccButtonAd_Button()},
                     .grant = grant,
                     .rewarded = {this, showGain}});
}

void UIGame::PlayEffectWithSound()
{
    Hub().PlaySoundEffect("1008");
    for (GameObject* tool : {&ccTool1(), &ccTool2(), &ccTool3()})
        SpawnEffect("Effect/small", tool, Vec3(0), kGainEffectSeconds);
}

} // namespace larkspur
