// The head-up display: its slides and its buttons.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "core/widgets/UGUIEvent.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "home_content/Character.h"
#include "home_content/DecorateDressUpCtrl.h"
#include "home_content/UITaskBoard.h"
#include "level_panels/UIGame.h"
#include "level_panels/UILife.h"
#include "shop/UISetting.h"

namespace larkspur
{

namespace
{

// Shared by the buttons and the resource bar, so that the whole display moves in step.
constexpr float UiMoveTime = 0.4f;
constexpr Ease UIEase = Ease::OutQuad;
constexpr float kBarShownY = 31.5f;
// 300 units away from the shown place.
constexpr float kBarHiddenY = 331.5f;

// What is on its way out takes no taps, or a panel could be opened over a task or a story.
void SetTakesTaps(GameObject& element, bool takes)
{
    // An element without a CanvasGroup gets one at its first slide.
    element.GetOrAdd<CanvasGroup>().SetTakesTaps(takes);
}

void SlideBar(GameObject& bar, bool in)
{
    SetTakesTaps(bar, in);
    tween::MoveLocalY(bar, in ? kBarShownY : kBarHiddenY, UiMoveTime).SetEase(UIEase);
}

} // namespace

void StoreScene::BindButtons()
{
    // Looks for the Button on the object itself, so each object bound below must carry one.
    const auto bind = [this](const Cached<GameObject>& button, void (StoreScene::*handler)()) {
        button().Get<Button>().onClick.Add(this, handler);
    };
    bind(ccSettingButton, &StoreScene::OnClickSetting);
    bind(ccTaskButton, &StoreScene::OnClickTask);
    bind(ccGameButton, &StoreScene::OnClickGame);
    bind(ccDecorateButton, &StoreScene::OnClickDecorate);
    bind(ccDressUpButton, &StoreScene::OnClickDressUp);
    bind(ccDiscountShopButton, &StoreScene::OnClickDicountShop);
    bind(ccRollButton, &StoreScene::OnClickRoll);
    bind(ccNervaMoreGameBtn, &StoreScene::OnClickPictureMoreGameClick);
    bind(ccChooiceMakeupClose, &StoreScene::OnClickChooiceMakeupClose);
    bind(ccChooiceMakeupConfirm, &StoreScene::OnClickChooiceMakeupConfirm);
    bind(ccChooiceDecorateClose, &StoreScene::OnClickChooiceDecorateClose);
    bind(ccChooiceDecorateConfirm, &StoreScene::OnClickChooiceDecorateConfirm);
    bind(ccPlayerResHeart, &StoreScene::OnClickResHeart);
    // Bound by hand, since this handler takes a PointerEvent and `bind` accepts only handlers
    // without arguments.
    ccFullScreenEvent().Get<UGUIEvent>().onClick.Add(this, &StoreScene::OnClickScreen);
}

void StoreScene::HideOrShowMainInfo(bool isShow)
{
    if (isShow)
    {
        // Brought up to date before the slide, so that a button with nothing behind it does not
        // come in with the others.
        CheckDecorateDressUpButtonStatus();
        UI_InAll();
    }
    else
    {
        UI_OutAll();
    }
    ShowDiscountEntry(isShow);
}

void StoreScene::SlideButtons(bool in)
{
    // Takes the local x for each state. Going out, the task button moves from 90 to -150 and the
    // game button from -90 to 150, so they leave in opposite directions.
    const auto slide = [in](const Cached<GameObject>& element, float shownX, float hiddenX) {
        SetTakesTaps(element(), in);
        tween::MoveLocalX(element(), in ? shownX : hiddenX, UiMoveTime).SetEase(UIEase);
    };
    slide(ccTaskButton, 90, -150);
    slide(ccGameButton, -90, 150);
    slide(ccSettingButton, -50, 150);
    // This button and the next slide even while they are inactive, so they are in the right place
    // when CheckDecorateDressUpButtonStatus switches them on.
    slide(ccDecorateButton, -80, 150);
    slide(ccDressUpButton, -80, 150);
    slide(ccMoreGameMovePoint, -150, 150);
    slide(ccButtonGroup, 0, -200);
}

void StoreScene::UI_InButtons()
{
    SlideButtons(true);
}

void StoreScene::UI_OutButtons()
{
    SlideButtons(false);
}

// Moves the resource bar alone; as an override, it lets code that knows only the base scene bring
// the bar in without the buttons.
void StoreScene::UI_InResPoint()
{
    SlideBar(ccPlayerRes(), true);
}

void StoreScene::UI_OutResPoint()
{
    SlideBar(ccPlayerRes(), false);
}

void StoreScene::UI_InAll()
{
    UI_InButtons();
    UI_InResPoint();
}

void StoreScene::UI_OutAll()
{
    UI_OutButtons();
    UI_OutResPoint();
}

void StoreScene::CheckDecorateDressUpButtonStatus()
{
    // Needs the side bar to exist, which is why InitDecorateDressView creates it before calling
    // this.
    const DecorateDressUpCtrl& sideBar = *DecorateDressUpCtrl::Instance();
    ccDecorateButton().SetActive(!sideBar.DecorateItemList.empty());
    // One button serves make-up and clothes, so an item in either list is enough to show it.
    ccDressUpButton().SetActive(!sideBar.MakeUpItemList.empty() || !sideBar.ClothesItemList.empty());
}

void StoreScene::OnClickGame()
{
    UIGame::ShowAtHome("home");
    EndPlayGuide();
}

void StoreScene::OnClickTask()
{
    UITaskBoard::Create().UIAppear();
    EndTaskGuide();
}

void StoreScene::OnClickSetting()
{
    UISetting& settings = UISetting::Create(PopLayer());
    // Set before UIAppear, so that the panel already knows it was opened from the home when it
    // appears.
    settings.IsGame = false;
    settings.UIAppear();
}

void StoreScene::OnClickResHeart()
{
    // The resource bar can be in view without the other buttons, so its heart has a check of its
    // own and ignores taps while InOpenUI is set.
    if (Hub().InOpenUI)
        return;
    UILife& lives = UILife::Create(PopLayer());
    lives.Intype = UILife::kFromHeart;
    lives.UIAppear();
}

void StoreScene::OnClickDressUp()
{
    HideOrShowMainInfo(false);
    DecorateDressUpCtrl::Instance()->ShowDressUp();
}

void StoreScene::OnClickDecorate()
{
    HideOrShowMainInfo(false);
    // The heroine is hidden to leave the room in view; OnClickDressUp keeps her, as she is the one
    // to be dressed.
    mCharacter_Player->HideCharacter(false);
    DecorateDressUpCtrl::Instance()->ShowDecorate();
}

void StoreScene::OnClickScreen(const PointerEvent&)
{
    GameObject& layer = ccUITopLayerTransform();
    // The effect is placed inside the top layer, so the pointer's screen position is first
    // converted to that layer's local coordinates.
    Hub().ClickEffect(Vec3(ScreenToLocal(layer, Input::PointerPosition()), 0), layer);
}

} // namespace larkspur
