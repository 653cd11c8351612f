// The start and the end of a visit to the home.
#include "home/StoreScene.h"

#include "core/Application.h"
#include "core/DebugTool.h"
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/widgets/Counters.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "home_content/Character.h"
#include "home_content/DecorateDressUpCtrl.h"
#include "home_content/RoomController.h"
#include "home_content/TalkActionSystem.h"
#include "platform/promotion/MoreGameManager.h"

namespace larkspur
{

namespace
{

constexpr const char* kPromotionSite = "Moregame_home";
// Names the repeating call, so that ShowMoreGame can cancel what StartPromotion has set up.
constexpr std::string_view kPromotionRetry = "ShowMoreGame";
constexpr float kPromotionRetrySeconds = 5;

} // namespace

void StoreScene::OnCreate()
{
    // Set first, so that Instance() already finds the scene during the rest of the start-up.
    RunState<Handle<StoreScene>>() = this;
    SceneBase::OnCreate();
    Hub().InOpenUI = false;
    BindButtons();
    AddCharacter();
    AddRoom();

    ShowResources();
    ShowNumber(ccLevelText_Text(), PlayerData::Instance().GetShowLevel());
    ccBefore3006().Get<Text>().SetText(StoredText("@3006"));
    ccAfter3007().Get<Text>().SetText(StoredText("@3007"));
    // Has to come before HideOrShowMainInfo below, which reads the side bar's lists through
    // DecorateDressUpCtrl::Instance().
    InitDecorateDressView();
    LocalizeTexts(Object());

    if (IsOpeningDue())
        QueueOpening();
    else
        PlayHomeMusic();
    // A story that is over has left its end in the queue, and that brings the display in.
    if (TalkActionSystem::Instance().ActionKeyList.empty())
        HideOrShowMainInfo(true);
    else
        OnClickStart();

    RefillWheel();
    PopUpOffer();
    SkipDisabledGuides();
    ShowPendingGuide();
    StartPromotion();
}

void StoreScene::OnUpdate()
{
    QuitOnBackKey();
    SceneBase::OnUpdate();
    CountDownLives();
}

void StoreScene::OnQuit()
{
    // IsInTask is empty once a task is recorded or cleared, so a key left here belongs to a task
    // that was started but not finished.
    if (!IsInTask.empty())
        Hub().TrackEnentTaskEnd("incomplete", IsInTask, " ");
}

void StoreScene::AddPlayer()
{
    GameObject& figure = KavoUtils::Instantiate("UI/Prefabs/Character", ccCharacterBornPointTransform(), Vec3(0));
    mCharacter_Player = figure.Get<Character>();
    mCharacter_Player->InitCharacter(false);
}

void StoreScene::RoomDecorate()
{
    mRoom_Player = ccRoom_RoomController();
    mRoom_Player->InitRoom(false);
}

void StoreScene::InitDecorateDressView()
{
    DecorateDressUpCtrl::Create();
    CheckDecorateDressUpButtonStatus();
}

void StoreScene::OnClickStart()
{
    TalkActionSystem::Instance().PopAction();
}

GameObject* StoreScene::CharacterEffectPoint(bool isFront)
{
    // Follows mCharacter_Player without a test, so AddPlayer must have run.
    return (isFront ? mCharacter_Player->Trans_EffectFront : mCharacter_Player->Trans_EffectBack).Get();
}

GameObject* StoreScene::RoomEffectPoint(bool isFront)
{
    return (isFront ? mRoom_Player->Trans_EffectFront : mRoom_Player->Trans_EffectBack).Get();
}

void StoreScene::StartPromotion()
{
    const DifferenceTemplate& channel = *Hub().difference;
    // The two switches are independent: this one only shows or hides an object of the scene, while
    // ShowNormalMoreGame decides whether a native promotion is asked for.
    ccNervaMoreGame().SetActive(channel.ShowNervaMoreGame);
    if (!channel.ShowNormalMoreGame)
        return;
    // The repeat is set up before the first try, so that a promotion that is ready at once can
    // cancel it. In the reverse order the cancel would find nothing, and the repeat would go on to
    // show the promotion again.
    CallRepeating(kPromotionRetry, kPromotionRetrySeconds, kPromotionRetrySeconds, [this] { ShowMoreGame(); });
    ShowMoreGame();
}

void StoreScene::ShowMoreGame()
{
    MoreGameManager& promotions = MoreGameManager::Instance();
    // Not ready yet: the repeating call stays in place and tries again.
    if (!promotions.IsNativeReady(kPromotionSite))
        return;
    CancelCalls(kPromotionRetry);
    promotions.ShowNativeWithSite(kPromotionSite, "UI/Prefabs/MoreGame", &ccMoreGameMovePoint());
}

void StoreScene::OnClickPictureMoreGameClick()
{
    DebugTool::Instance().Log("OnClickPictureMoreGameClick");
    App().CallAndroid("JumpLeisureSubject");
}

} // namespace larkspur
