// The home: the heroine in her room under the head-up display. It carries out the steps that the story queue hands it
// and the tasks that the task board hands it. Each group of operations names the file that holds it.
#pragma once

#include "core/scenes/SceneBase.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

#include <map>
#include <optional>

namespace larkspur
{

class Bubble;
class BubbleTelephone;
class Character;
class DecorateIcon;
class MakeUpIcon;
class RoomController;
struct TalkActionTemplate;
struct TaskTemplate;

// A template that stands in for a slot of the room, until the story's end saves it.
struct TempSaveDecorate
{
    std::string roomDecorateType;
    std::string prefabPath;
};

class StoreScene : public SceneBase
{
public:
    // Empty unless the home is loaded.
    static Handle<StoreScene> Instance() { return RunState<Handle<StoreScene>>(); }

    Handle<Character> mCharacter_Player;
    Handle<RoomController> mRoom_Player;

    // Start-up (StoreScene.cpp)

    void AddPlayer();
    void RoomDecorate();
    void InitDecorateDressView();

    GameObject& PopLayer() override { return ccUIPopLayerTransform(); }
    GameObject& ToastLayer() override { return ccUITopLayerTransform(); }
    GameObject* CharacterEffectPoint(bool isFront) override;
    GameObject* RoomEffectPoint(bool isFront) override;

    // Head-up display (StoreSceneDisplay.cpp)

    void HideOrShowMainInfo(bool isShow);
    void UI_InButtons();
    void UI_OutButtons();
    void UI_InResPoint() override;
    void UI_OutResPoint() override;
    void UI_InAll();
    void UI_OutAll();
    // The two redo buttons show only while the side bar has something to offer.
    void CheckDecorateDressUpButtonStatus();
    void OnClickResHeart();

    // Steps that present a story (StoreSceneStory.cpp). Each reads the queue's current row.

    void StoryStart();
    void TalkAppear();
    void TalkDisappear();
    void NpcHeadIn();
    void PlayEffect();
    void CGIn();
    void PlayAnimation();
    void ChangeBG();
    void TextAnimation();
    void HideShowPlayer();
    // Starts the story that the save now names.
    void NextStory();
    // Draws the curtain, which opens again by itself.
    void StartTransition();

    // Each is built when it is first needed.
    Handle<Bubble> Bubble_L;
    Handle<Bubble> Bubble_R;
    Handle<Bubble> Bubble_Head;
    Handle<BubbleTelephone> Bubble_Telephone;
    // The answer picked last; 0 while none is pending.
    int ChooseTalkIndex = 0;

    // Steps that change the save (StoreSceneStoryState.cpp)

    // Stays at the head of the queue, so it runs again at every later visit.
    void StoryEnd();
    void InDecorate();
    void SavePlayerWear();
    void DeletePlayerWear();
    void SaveRoomKey();

    // What a task or a step has changed, and its end has yet to save.
    std::optional<TempSaveDecorate> _TSD;
    bool NeedSavePlayer = false;
    bool NeedSaveRoom = false;

    // What all tasks share (StoreSceneTasks.cpp)

    // Records the current task as finished, which takes its gold. `cid` is the item chosen, if any.
    void SaveTaskId(const std::string& cid);
    void ClearOpenTask() override { IsInTask.clear(); }

    std::string CurrentTaskId; // the task started last
    std::string IsInTask;      // the same, but only until it is recorded

    // Tasks on the character (StoreSceneCharacterTasks.cpp)

    void ChangePlayer(const TaskTemplate& tt);
    void WashFace(const TaskTemplate& tt);
    void CleanBody(const TaskTemplate& tt);
    void CleanFace(const TaskTemplate& tt);
    void DressFinish(const TaskTemplate& tt);
    void EsfEffect(const TaskTemplate& tt, bool changePlayer);
    void EsfEffectRemove(const TaskTemplate& tt);
    // The zoom onto her face, and back.
    void PlayerBig();
    void PlayerNormal();

    // Tasks in the room (StoreSceneRoomTasks.cpp)

    void CleanRoom(const TaskTemplate& tt);
    void CleanWall(const TaskTemplate& tt);
    void FixRoom(const TaskTemplate& tt);
    void DecorateFinish(const TaskTemplate& tt);
    void EsfRoomEffectRemove(const TaskTemplate& tt);

    // Tasks with a choice (StoreSceneChoices.cpp). `isTask` means that a finished task is being redone.

    void Decorate(const TaskTemplate& tt, bool isTask);
    void DressUp(const TaskTemplate& tt, bool isTask);
    void MakeUp(const TaskTemplate& tt, bool isTask);
    void OnClickChooiceDecorateConfirm();
    void OnClickChooiceDecorateClose();
    void OnClickChooiceMakeupConfirm();
    void OnClickChooiceMakeupClose();
    void RefreshDecorateIcon();
    void RefreshMakeUpIcon();

    std::vector<Handle<DecorateIcon>> DecorateIconList;
    std::vector<Handle<MakeUpIcon>> MakeUpIconList;
    // The icons tapped last.
    Handle<DecorateIcon> ChooseDecorateIcon;
    Handle<MakeUpIcon> ChooseMakeUpIcon;

    // The objects that other classes reach; those of the resource bar are the base's.

    Cached<GameObject> ccUIPopLayerTransform{this, "UIPopLayer"};
    Cached<GameObject> ccUITopLayerTransform{this, "UITopLayer"};
    Cached<GameObject> ccUIFrontTransform{this, "UIFront"};
    Cached<GameObject> ccPlayerResFlyPointTransform{this, "PlayerResFlyPoint"};
    Cached<GameObject> ccDecorateDressUpPointTransform{this, "DecorateDressUpPoint"};
    Cached<GameObject> ccGameButtonPoint{this, "GameButtonPoint"};
    Cached<GameObject> ccGameButton{this, "GameButton"};
    Cached<Button> ccGameButton_Button{this, "GameButton"};
    Cached<GameObject> ccDiscountShopPoint{this, "DiscountShopPoint"};
    Cached<GameObject> ccRollPoint{this, "RollPoint"};
    Cached<GameObject> ccChooiceDecorateConfirm{this, "ChooiceDecorateConfirm"};
    Cached<GameObject> ccChooiceDecorateClose{this, "ChooiceDecorateClose"};
    Cached<GameObject> ccChooiceMakeupConfirm{this, "ChooiceMakeupConfirm"};
    Cached<GameObject> ccChooiceMakeupClose{this, "ChooiceMakeupClose"};
    // The tutorial's veil. Whatever is moved under it shows above it, and takes taps.
    Cached<GameObject> ccGuideMaskPoint{this, "GuideMaskPoint"};
    Cached<GameObject> ccPoint2{this, "Point2"}; // points at the task board's first row
    Cached<GameObject> ccPoint4{this, "Point4"}; // points at the pre-level panel's Play

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override;

private:
    static constexpr std::string_view kChimeSound = "1005";
    static constexpr std::string_view kShowSound = "1006";

    // Start-up
    void AddCharacter() { AddPlayer(); }
    void AddRoom() { RoomDecorate(); }
    void OnClickStart();
    void StartPromotion();
    void ShowMoreGame();
    void OnClickPictureMoreGameClick();

    // Head-up display
    void BindButtons();
    void SlideButtons(bool in);
    void OnClickGame();
    void OnClickTask();
    void OnClickSetting();
    void OnClickDecorate();
    void OnClickDressUp();
    void OnClickScreen(const PointerEvent& data);

    // Discount shop and lucky wheel (StoreSceneOffers.cpp)
    void RefillWheel();
    void PopUpOffer();
    void ShowDiscountShop();
    // It shows only while the bundle is on sale.
    void ShowDiscountEntry(bool wanted);
    void OnClickDicountShop();
    void OnClickRoll();

    // Tutorial (StoreSceneGuides.cpp)
    void SkipDisabledGuides();
    void ShowPendingGuide();
    void ShowTaskGuide();
    void ShowPlayGuide();
    void EndTaskGuide();
    void EndPlayGuide();

    // Story
    static const TalkActionTemplate& CurrentStep();
    void AdvanceStory();
    bool IsOpeningDue() const;
    void QueueOpening();
    void PlayHomeMusic();
    void BreakLight(const std::string& templatePath);
    // Makes the change while a transition covers the screen, and goes on with the story once that is over.
    void ChangeBehindTransition(std::function<void()> change);
    // Brings back the heroine and the display.
    void ReturnToRoom();
    void SavePendingChanges();
    void AskForRating();
    void JumpToStory(const std::string& storyKey);

    // Tasks. Their rows last as long as the run, so a callback may keep a reference to one.

    // Shows the row's effect, chimes and makes the change at the row's three times, and then ends the task.
    void PlayTimedEffect(const TaskTemplate& tt, GameObject& effectParent, std::function<void()> change);
    // Hands over to the task's story, or without one saves and records at once.
    void EndTask(const TaskTemplate& tt);
    void StartTaskStory(const TaskTemplate& tt);
    void Zoom(float scale, float y);
    Sequence WaitDoDressFinish(const TaskTemplate* tt);
    // Leaves only the room on the screen.
    void ClearStage();
    Sequence CleanR(const TaskTemplate* tt);
    Sequence CleanBehindEffect(const TaskTemplate* tt);
    Sequence CleanPieceByPiece(const TaskTemplate* tt);
    Sequence WaitDoDecorateFinish(const TaskTemplate* tt);
    void OfferWear(const TaskTemplate& tt, bool isTask);
    void KeepWear(const std::string& itemKey, bool isRedo);
    void EndDecorateTask(const TaskTemplate& task);
    // Gives the row of the task that it has recorded.
    const TaskTemplate& RecordChoice(const std::string& itemKey);

    // The story's pictures, by their template's path.
    std::map<std::string, Handle<GameObject>> CGDic;

    Cached<GameObject> ccBGPoint{this, "BGPoint"};
    Cached<RoomController> ccRoom_RoomController{this, "Room"};
    Cached<GameObject> ccCharacterBornPointTransform{this, "CharacterBornPoint"};
    Cached<GameObject> ccCharacterPoint{this, "CharacterPoint"};
    Cached<Animator> ccCharacterPoint_Animator{this, "CharacterPoint"};
    Cached<GameObject> ccCharacterPointBgMask{this, "CharacterPointBgMask"};
    Cached<GameObject> ccFinish_txt{this, "Finish_txt"};
    Cached<GameObject> ccBgIcon{this, "BgIcon"};
    Cached<Image> ccBgIcon_Image{this, "BgIcon"};
    Cached<GameObject> ccCgPointTransform{this, "CgPoint"};
    Cached<GameObject> ccRoomFinish_txt{this, "RoomFinish_txt"};
    Cached<GameObject> ccBefore3006{this, "Before3006"};
    Cached<GameObject> ccAfter3007{this, "After3007"};
    Cached<GameObject> ccTalkPointLTransform{this, "TalkPointL"};
    Cached<GameObject> ccTalkPointRTransform{this, "TalkPointR"};
    Cached<GameObject> ccTalkPointWithHeadTransform{this, "TalkPointWithHead"};
    Cached<GameObject> ccFullScreenEvent{this, "FullScreenEvent"};
    Cached<GameObject> ccSettingButton{this, "SettingButton"};
    Cached<GameObject> ccTaskButtonPoint{this, "TaskButtonPoint"};
    Cached<GameObject> ccTaskButton{this, "TaskButton"};
    Cached<GameObject> ccPointWash{this, "PointWash"};
    Cached<Text> ccLevelText_Text{this, "LevelText"};
    Cached<GameObject> ccDressUpButton{this, "DressUpButton"};
    Cached<GameObject> ccDecorateButton{this, "DecorateButton"};
    Cached<GameObject> ccButtonGroup{this, "ButtonGroup"};
    Cached<GameObject> ccDiscountShopButton{this, "DiscountShopButton"};
    Cached<Text> ccDiscountDes_Text{this, "DiscountDes"};
    Cached<GameObject> ccRollButton{this, "RollButton"};
    Cached<GameObject> ccMoreGameMovePoint{this, "MoreGameMovePoint"};
    Cached<GameObject> ccNervaMoreGame{this, "NervaMoreGame"};
    Cached<GameObject> ccNervaMoreGameBtn{this, "NervaMoreGameBtn"};
    Cached<GameObject> ccMakeUpMovePoint{this, "MakeUpMovePoint"};
    Cached<GameObject> ccMakeupButton{this, "MakeupButton"};
    Cached<GameObject> ccDecorateMovePoint{this, "DecorateMovePoint"};
    Cached<GameObject> ccDecorateIconButton{this, "DecorateIconButton"};
    Cached<GameObject> ccPoint1{this, "Point1"};
    Cached<GameObject> ccPoint3{this, "Point3"};
};

} // namespace larkspur
