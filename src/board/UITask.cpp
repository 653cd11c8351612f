/*
 * Runs the opening of a level: Create builds the banner below the screen and fills it in, UIAppear
 * slides it through, and ReleasePlay starts the board once the slide is complete. The banner lives
 * in the run's state, so Create gives back the same one until it is destroyed.
 */
#include "board/UITask.h"

#include "board/GameScene.h"
#include "board/UITilesGuide.h"
#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "engine/scene/Fields.h"

namespace larkspur
{
namespace
{

constexpr float kOffScreenY = 1000;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 1;
constexpr float kLifeAfterLeaving = 2;
constexpr float kTitleSeconds = 2;
constexpr std::string_view kTitleSound = "2012";

void ShowSpecialTitle(GameScene& board)
{
    const StringTemplate* title = board.Level().SpecialLvBeginKey;
    GameObject& popUp = KavoUtils::Instantiate("UI/Prefabs/UITooltilesTitle", board.ccUIPop());
    // A level without a title key still gets its pop-up, with a fixed text in place of the title.
    popUp.FindChild("Text")->Get<Text>().SetText(title ? StoredText(title->key) : "缺少配置");
    GameManager::PlaySoundEffect(kTitleSound);
}

} // namespace

void UITask::Describe(Fields& fields)
{
    fields("Obj_Item", Obj_Item);
    fields("Text_CountShow", Text_CountShow);
    fields("Text_Title", Text_Title);
    fields("Text_Info", Text_Info);
    fields("Obj_Count", Obj_Count);
    fields("Obj_MoreTile", Obj_MoreTile);
}

UITask& UITask::Create()
{
    Handle<UITask>& instance = RunState<Handle<UITask>>();
    if (!instance)
    {
        GameObject& layer = GameScene::Instance()->ccUIPop();
        instance = KavoUtils::Instantiate("UI/Prefabs/TaskPanel", layer, {0, -kOffScreenY, 0}).Get<UITask>();
        instance->Init();
    }
    return *instance;
}

void UITask::Init()
{
    LocalizeTexts(Object());
    SetTargetTaskUI();
}

void UITask::SetTargetTaskUI()
{
    const GameScene& board = *GameScene::Instance();
    Text_Title->SetText(StoredText("@0401"));
    // One of the two layouts shows: a single number of triples, or an icon for each goal.
    Obj_Count->SetActive(board.CountsTriples());
    Obj_MoreTile->SetActive(!board.CountsTriples());
    if (board.CountsTriples())
    {
        Text_CountShow->SetText(std::to_string(board.TripleTarget()));
        Text_Info->SetText(FormatText("@0402", board.TripleTarget()));
        return;
    }
    Text_Info->SetText(StoredText("@0403"));
    Obj_Item->CopyForEachGoal();
}

void UITask::UIAppear()
{
    // Half a second in, one second at the centre and half a second out: play is released after two
    // seconds.
    tween::Timeline(this)
        .Append(tween::MoveLocalY(Object(), 0, kSlideSeconds).SetEase(Ease::InOutBack))
        .AppendInterval(kStaySeconds)
        .Append(tween::MoveLocalY(Object(), kOffScreenY, kSlideSeconds).SetEase(Ease::InOutBack))
        .OnComplete({this, &UITask::ReleasePlay});
}

void UITask::ReleasePlay()
{
    AutoDestory::After(Object(), kLifeAfterLeaving);
    GameScene& board = *GameScene::Instance();
    if (board.Level().IsSpecialLevel)
    {
        ShowSpecialTitle(board);
        // The delay belongs to the board, not to this banner, which is itself due to be destroyed
        // after two seconds. The return keeps play from starting twice and passes over the guide.
        Hub().DelayDoAction(kTitleSeconds, {&board, &GameScene::StartPlay});
        return;
    }
    board.StartPlay();
    if (PlayerData::Instance().GetShowLevel() == 1)
        UITilesGuide::Create().UIAppear();
}

} // namespace larkspur
