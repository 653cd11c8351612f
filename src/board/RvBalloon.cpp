/*
 * Offers one more of a scarce tool for an ad. InitBalloon picks the tool and keeps only its ad
 * position, from which a click finds the tool again. LifeTime runs on during the ad and the
 * flight, so the steps after the click are static and test the balloon's handle each time before
 * they touch it.
 */
#include "board/RvBalloon.h"

#include "board/GameScene.h"
#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr float kFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 0.2f;

const BoardTool& ScarcestTool()
{
    // At least one tool matches this minimum, so the draw below has something to pick from. With
    // stocks 2, 0 and 0 it falls on one of the last two.
    const int least = std::ranges::min(kBoardTools, {}, &BoardTool::Stock)->Stock();
    std::vector<const BoardTool*> scarcest;
    for (const BoardTool* tool : kBoardTools)
        if (tool->Stock() == least)
            scarcest.push_back(tool);
    return *scarcest[Random::Range(0, static_cast<int>(scarcest.size()))];
}

} // namespace

void RvBalloon::Describe(Fields& fields)
{
    fields("Image_Icon", Image_Icon);
    fields("Button_AD", Button_AD);
    fields("Text_Show", Text_Show);
    fields("Obj_Effect", Obj_Effect);
    fields("Obj_List", Obj_List);
}

void RvBalloon::OnStart()
{
    Button_AD->onClick.Add(this, &RvBalloon::OnClickAd);
}

void RvBalloon::OnUpdate()
{
    LifeTime -= Time::Delta();
    if (LifeTime < 0)
        Object().Destroy();
}

void RvBalloon::InitBalloon()
{
    const BoardTool& tool = ScarcestTool();
    AdPosition = tool.balloonPosition;
    Text_Show->SetText(StoredText("@2012"));
    Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, tool.icon));
}

void RvBalloon::OnClickAd()
{
    if (GameScene::Instance()->IsGameOver)
        return;
    Button_AD->SetEnabled(false);
    // Holds a handle and the tool, not the bare balloon, which may be gone when the result comes.
    const auto onResult = [balloon = Handle(this), tool = BoardTool::At(AdPosition)](std::string_view result) {
        OnAdEnded(balloon, *tool, result);
    };
    Hub().WatchAds({kUnowned, onResult}, AdPosition);
}

void RvBalloon::OnAdEnded(Handle<RvBalloon> balloon, const BoardTool& tool, std::string_view result)
{
    if (result != kAdSuccess)
    {
        LogInfo("{}", result);
        if (balloon)
            balloon->Button_AD->SetEnabled(true);
        return;
    }
    if (balloon)
        balloon->FlyToButton(tool);
    // With a balloon, the tool is added as the effect arrives; without one there is no flight to
    // wait for.
    Hub().DelayDoAction(balloon ? kFlightSeconds : 0, {kUnowned, [balloon, &tool] { AddToolCount(balloon, tool); }});
}

void RvBalloon::FlyToButton(const BoardTool& tool)
{
    // Under the button, local zero is the button's own place. The effect also no longer hangs on
    // the balloon, which goes after 0.5 seconds while the effect stays for 0.7.
    Obj_Effect->SetParent(&GameScene::Instance()->ButtonOf(tool));
    for (const Handle<GameObject>& part : Obj_List)
        part->SetActive(false);
    Obj_Effect->SetActive(true);
    tween::MoveLocal(*Obj_Effect, Vec3(0), kFlightSeconds);
    AutoDestory::After(*Obj_Effect, kFlightSeconds + kLingerSeconds);
}

void RvBalloon::AddToolCount(Handle<RvBalloon> balloon, const BoardTool& tool)
{
    tool.Add(1);
    if (const Handle<GameScene> board = GameScene::Instance())
    {
        board->PlayEffectWithSound(tool.balloonPosition);
        board->UpdateToolsCount();
    }
    if (balloon)
        balloon->Object().Destroy();
}

} // namespace larkspur
