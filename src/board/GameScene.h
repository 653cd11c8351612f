// The board of one level: its tiles in their layers, the slot bar, the goals and the tools. Every attempt at a level
// builds it anew. Whatever the timing of the taps, a tile is in exactly one of board, bar and removed.
#pragma once

#include "board/ItemIconView.h"
#include "board/TaskIconModel.h"
#include "board/rules/Places.h"
#include "core/scenes/SceneBase.h"
#include "core/widgets/CustomButton.h"
#include "data/Enums.h"
#include "engine/animation/Animator.h"

#include <map>

namespace larkspur
{

struct BoardTool;
struct LevelTemplate;

class GameScene : public SceneBase
{
public:
    using TileList = std::vector<Handle<ItemIconView>>;

    // A mood of a special level's character.
    struct IdleInfo
    {
        float Progress = 0; // of the goals, from 0 to 1, at which the mood ends
        std::string TriggerName;
        std::string TextKey;
        float TextAppearDelay = 0; // seconds from one talk bubble to the next
    };

    // Seconds of every move of a tile to, in and from the bar.
    static constexpr float moveDuration = 0.15f;

    // Empty outside the board scene.
    static Handle<GameScene> Instance() { return RunState<Handle<GameScene>>(); }

    const LevelTemplate& Level() const { return *_LevelTemplate; }

    bool IsGameStart = false; // the goal banner has left
    bool IsGameOver = false;
    float GameTimeDuration = 0; // seconds played

    // The tiles on the board by layer number, from 1 at the bottom. An emptied layer keeps its entry.
    std::map<int, TileList> AllIconInfoDic;
    TileList EliminateList;    // the bar, from the left
    TileList BateList;         // the same tiles in the order in which they came, for the undo
    int AddTileNumber = 0;     // the extra place
    int AddTileNumberTemp = 0; // lifts the bar's limit until a tip's triple has left

    std::vector<int> TypeList;      // the goals' kinds
    std::vector<int> TypeListCount; // and how many tiles of each are to be collected
    std::map<int, Handle<TaskIconModel>> TaskIconDic;
    int EliminateCount = 0; // triples removed, on a level that counts them

    // The tools' locks, which are open while true.
    bool CanUndoAction = false;
    bool CanTipsAction = false;
    bool CanResetMap = false; // shut while an undone tile is on its way
    bool MoveOver = true;     // shut while remapped tiles are on theirs
    bool UseBoom = false;     // a boom is running
    bool IsUseBoom = false;   // one has struck in this level

    Cached<GameObject> ccUIPop{this, "UIPop"};
    Cached<GameObject> ccGameMaskPoint{this, "GameMaskPoint"};
    Cached<GameObject> ccTiles{this, "Tiles"};
    Cached<GameObject> ccTips{this, "Tips"};
    Cached<GameObject> ccUndo{this, "Undo"};
    Cached<GameObject> ccRemapVedezeVeva{this, "RemapVedezeVeva"};

    // The scene as a whole (GameScene.cpp)

    GameObject& PopLayer() override { return ccUIPop(); }
    void UI_InResPoint() override;
    void UI_OutResPoint() override;
    // Lets the player at the tiles.
    void StartPlay();
    // The three tools and the pause button. The end of play switches them off, and a revive on again.
    void SetButtonsEnabled(bool enabled);
    void OnClickPause();
    void Describe(Fields& fields) override;

    // Layers and covering (GameSceneLayers.cpp)

    // Bottom layer first.
    TileList BoardTiles() const;
    int GetTotalRemain() const;
    void RemoveFromAllIconInfoDic(ItemIconView& iiv);
    void UpdateMaskStatus();

    // The slot bar (GameSceneBar.cpp)

    void AddToEliminateList(ItemIconView& iiv);
    // Makes up to three tiles of a kind vanish where they stand, without credit to the goals.
    void EliminatePointType(int type, bool inEliminateList);

    // Goals (GameSceneGoals.cpp)

    // Whether the goal is a number of triples of any kind, and that number.
    bool CountsTriples() const;
    int TripleTarget() const;
    // From 0 to 1, on a level that collects kinds.
    float GetCurrentPercent() const;

    // Tools (GameSceneTools.cpp)

    // A free tip, after a revive.
    void ForceTips();
    void UpdateToolsCount();
    // Marks the button of the tool that an ad at this place gives.
    void PlayEffectWithSound(EnumAdPosition adpos);
    GameObject& ButtonOf(const BoardTool& tool) const;

    // Special levels (GameSceneSpecial.cpp)

    // The boom, whose ad has been watched already.
    void UIBoom();
    // Runs the game at that rate for half a second, then brings it back to full speed over `duration` real seconds.
    void SlowTime(float rate, float duration);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr int kPlacesDuringTip = 100;

    // GameScene.cpp
    void BindButtons();
    void LoadGameMap(int levelId);
    void ShowTaskTips();
    void UpdateBalloon();
    void OnClickScreen();

    // GameSceneLayers.cpp
    void LoadVedezeVeva(std::span<const rules::TilePlace> places);
    Vec3 CalculateOffsetScale();
    void SetIcons(std::span<const rules::TilePlace> places);
    void SetMaskIcons(std::span<const rules::TilePlace> places);
    void AddToDic(int L, ItemIconView& item);
    void ShowAllMask();
    void ChangeStatus(int high, int low);

    // GameSceneBar.cpp
    std::vector<int> BarKinds() const;
    int GetSameTypeIndex() const;
    void RemoveFromEliminateList();
    void RemoveFromEliminateList(ItemIconView& iiv);
    static Vec3 BarPlace(int position);
    void SlideBarTiles(int firstPosition);
    TileList GetSameTypeItem(int type) const;
    // Taps tiles of that kind until the bar holds three. False, and nothing moves, when it does or never can.
    bool EliminatePointTypeTo(int type);

    // GameSceneGoals.cpp
    void InitUI();
    void UpdateUI();
    void CreditTriple(int kind, int firstPosition);
    bool AreGoalsMet() const;
    void CheckIsGameOver();

    // GameSceneEnd.cpp
    void GameOverFuc(bool isWin);
    Sequence WaitShowWinLose(bool isWin);
    Sequence ClearLeftovers(int left);
    void BurstLeftovers(std::string_view boardEffect);
    void ShowSpecialEnd();

    // GameSceneTools.cpp
    void OnClickButtonRemapVedezeVeva();
    void OnClickUndo();
    void OnClickTips();
    void OnClickAd();
    void ExchangePlaces();
    void RemoveFormBateList();
    void ReturnToCell(ItemIconView& tile);
    void EndReturn();
    void BoomUseTips();
    void PlayTip(bool usetool, bool showBuyUi);
    bool RandomSelectIconToEliminate();
    void OpenExtraSlot();
    void OfferSoonIfUsedUp(const BoardTool& tool);
    void ShutFor(bool GameScene::*lock, float seconds);

    // GameSceneSpecial.cpp
    void SetSpecialLvUI();
    void SetSpineNpc(std::string_view spinePath);
    const IdleInfo* GetIdleInfo(float percent) const;
    void ShowMood();
    void ShowText(float percent);
    void RepeatShowText();
    void HideText();
    void ShowNormalHitEffect(bool isFinalHit);
    void OfferBoom();
    void OnClickBoom();
    void SetBoomPending(bool pending);
    void ShowBoomHitEffect();
    static void SetTimeScale(float timeScale, float duration, float delay);
    static void KillTimeScale();

    // GameSceneEffects.cpp
    void TileEffectFly(std::string_view name);
    void TileEffectFly(int index);
    void TileEffectFlyType(TaskIconModel& tim, int startIndex, bool isSpecialLv, bool isFinalHit);
    void EliminateEffect(int startIndex);
    void LaunchMeteor(int index, Vec3 end, bool isSpecial);

    const LevelTemplate* _LevelTemplate = nullptr;
    VedezeVevaData _VedezeVevaData;
    std::vector<Handle<GameObject>> TransLayerList; // bottom first
    std::map<int, MYVector2> LayerOffsetDic;
    Handle<ItemIconView> mReturningTile;
    float BallonAppearTime = 0; // seconds until the next balloon

    std::vector<IdleInfo> IdleInfoList;
    Handle<GameObject> Obj_Spine; // the character
    Handle<GameObject> Obj_Talk;
    std::vector<Handle<GameObject>> ShakeObjList;

    Cached<GameObject> ccUIMain{this, "UIMain"};
    Cached<GameObject> ccParent{this, "Parent"};
    Cached<GameObject> ccPause{this, "Pause"};
    Cached<Animator> ccSlotBar_Animator{this, "SlotBar"};
    Cached<GameObject> ccAddButton{this, "AddButton"};
    Cached<GameObject> ccFullScreenEvent{this, "FullScreenEvent"};
    Cached<GameObject> ccTopPoint{this, "TopPoint"};
    Cached<GameObject> ccBalloonPoint{this, "BalloonPoint"};
    Cached<GameObject> ccMeteor{this, "Meteor"};
    Cached<GameObject> ccTaskBarPoint{this, "TaskBarPoint"};
    Cached<GameObject> ccTaskIconGroupPoint{this, "TaskIconGroupPoint"};
    Cached<TaskIconModel> ccTaskIcon_TaskIconModel{this, "TaskIcon"};
    Cached<Text> ccTaskTarget_Text{this, "TaskTarget"};
    Cached<Image> ccCharge_Image{this, "Charge"};
    Cached<Text> ccLevelNum_Text{this, "LevelNum"};
    Cached<Text> ccLevelLabel_Text{this, "LevelLabel"};
    Cached<Text> ccExchangeNumber_Text{this, "ExchangeNumber"};
    Cached<Text> ccUndoNumber_Text{this, "UndoNumber"};
    Cached<Text> ccTipsNumber_Text{this, "TipsNumber"};
    Cached<GameObject> ccSpecialLvPoint{this, "SpecialLvPoint"};
    Cached<GameObject> ccSpecialEffectMovePoint{this, "SpecialEffectMovePoint"};
    Cached<GameObject> ccSpecialToolButton{this, "SpecialToolButton"};
    Cached<Button> ccButtonBoom_Button{this, "ButtonBoom"};
    Cached<GameObject> ccline{this, "line"};
};

} // namespace larkspur
