/*
 * Sets up one attempt at a level and drives its work on each frame. OnCreate publishes the scene
 * through Instance(), binds the buttons and has LoadGameMap build the tiles, their covering and
 * the interface from the level's data. From then on, taps arrive through the bound handlers, while
 * OnUpdate removes finished triples, times the balloons and adds up the seconds played. IsGameOver
 * holds back new balloons, the played time and the pause panel.
 */
#include "board/GameScene.h"

#include "board/RvBalloon.h"
#include "board/UITask.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/sound/SampleSound2D.h"
#include "core/widgets/UGUIEvent.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "level_panels/UILoseLife.h"

namespace larkspur
{
namespace
{

constexpr std::string_view kMusic = "1002";
constexpr float kMusicFadeSeconds = 1;
constexpr float BallonDisAppearTime = 20; // seconds that a balloon stays
// Both heights are absolute, so asking twice for the same one leaves the bar where it is.
constexpr float kResourceBarInY = -21.5f;
constexpr float kResourceBarOutY = 331.5f;
constexpr float UiMoveTime = 0.4f; // seconds of the resource bar's slide

} // namespace

void GameScene::Describe(Fields& fields)
{
    fields("TransLayerList", TransLayerList);
    fields("ShakeObjList", ShakeObjList);
}

void GameScene::OnCreate()
{
    // The first scene keeps the entry; another one created while it is held does not replace it.
    if (!Instance())
        RunState<Handle<GameScene>>() = this;
    SceneBase::OnCreate();
    SampleSound2D::PlayBackground(kMusic, kMusicFadeSeconds, kMusicFadeSeconds);
    Hub().IsFirstIn = false;
    BindButtons();
    ShowResources();

    PlayerData& player = PlayerData::Instance();
    LoadGameMap(player.GetLevel());
    BallonAppearTime = Hub().Parameters().BallonTime;
    ccPause().SetActive(player.GetShowLevel() != 1);
    // LoadGameMap throws when a level cannot be built, so spending the life after it means that
    // such a level costs none.
    player.CostLife();
}

void GameScene::OnUpdate()
{
    QuitOnBackKey();
    // Polled on each frame, because a triple may leave only once its three tiles have come to
    // rest.
    RemoveFromEliminateList();
    UpdateBalloon();
    if (!IsGameOver)
        GameTimeDuration += Time::Delta();
    CountDownLives();
}

void GameScene::BindButtons()
{
    ccRemapVedezeVeva().Get<Button>().onClick.Add(this, &GameScene::OnClickButtonRemapVedezeVeva);
    ccUndo().Get<Button>().onClick.Add(this, &GameScene::OnClickUndo);
    ccTips().Get<Button>().onClick.Add(this, &GameScene::OnClickTips);
    ccPause().Get<Button>().onClick.Add(this, &GameScene::OnClickPause);
    ccAddButton().Get<Button>().onClick.Add(this, &GameScene::OnClickAd);
    ccButtonBoom_Button().onClick.Add(this, &GameScene::OnClickBoom);
    ccFullScreenEvent().Get<UGUIEvent>().onClick.Add(this, [this](const PointerEvent&) { OnClickScreen(); });
}

void GameScene::LoadGameMap(int levelId)
{
    // Level() dereferences this pointer unchecked, so the null test has to come before its first
    // use below.
    _LevelTemplate = LevelTemplate::Tem(levelId);
    if (!_LevelTemplate)
        throw std::runtime_error(fmt::format("There is no level {}", levelId));
    std::optional<VedezeVevaData> layout = VedezeVevaData::Load(Level().LevelName);
    if (!layout)
        throw std::runtime_error(fmt::format("Level {} cannot be laid out", levelId));
    _VedezeVevaData = std::move(*layout);

    const std::vector<rules::TilePlace> places = rules::PlacesOf(_VedezeVevaData);
    LoadVedezeVeva(places);
    SetIcons(places);
    SetMaskIcons(places);
    UpdateMaskStatus();
    InitUI();
    ShowTaskTips();
    SetSpecialLvUI();
    // The tools' locks open last, when the whole board stands.
    CanUndoAction = CanResetMap = CanTipsAction = true;
}

void GameScene::ShowTaskTips()
{
    UITask::Create().UIAppear();
}

void GameScene::StartPlay()
{
    IsGameStart = true;
    ccGameMaskPoint().SetActive(false);
}

void GameScene::SetButtonsEnabled(bool enabled)
{
    // The list holds pointers to the cached lookups, and calling one yields its button object.
    for (const Cached<GameObject>* button : {&ccRemapVedezeVeva, &ccUndo, &ccTips, &ccPause})
        (*button)().Get<CustomButton>().SetEnabled(enabled);
}

void GameScene::UpdateBalloon()
{
    BallonAppearTime -= Time::Delta();
    // After the end of play the countdown runs on below zero. Should IsGameOver be cleared again,
    // an overdue balloon appears at once.
    if (BallonAppearTime > 0 || IsGameOver)
        return;
    // The balloon's own stay is added, so that BallonTime is the gap after it is due to leave:
    // with a BallonTime of 60, the next one comes 80 seconds after this one.
    BallonAppearTime = Hub().Parameters().BallonTime + BallonDisAppearTime;
    auto& balloon = KavoUtils::Instantiate("UI/Prefabs/RvBalloon", ccBalloonPoint(), Vec3(0)).Get<RvBalloon>();
    balloon.LifeTime = BallonDisAppearTime;
    balloon.InitBalloon();
}

void GameScene::OnClickPause()
{
    if (!IsGameOver)
        UILoseLife::Create().UIAppear();
}

void GameScene::OnClickScreen()
{
    // The pointer is converted into the space of ccTopPoint, because the effect is placed under
    // that same object.
    Hub().ClickEffect(Vec3(ScreenToLocal(ccTopPoint(), Input::PointerPosition()), 0), ccTopPoint());
}

void GameScene::UI_InResPoint()
{
    tween::MoveLocalY(ccPlayerRes(), kResourceBarInY, UiMoveTime);
}

void GameScene::UI_OutResPoint()
{
    tween::MoveLocalY(ccPlayerRes(), kResourceBarOutY, UiMoveTime);
}

} // namespace larkspur
