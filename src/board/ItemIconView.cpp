/*
 * Shows a tile and carries it between its cell and the bar. A tap hands the tile to the board,
 * which files it in the bar and then works out anew which tiles are covered; that pass comes back
 * through Mask, which sets button and picture together. SetKind must have run before a face can
 * show. EnterBar and LeaveBar are a pair: the second undoes what the first, and the tap, switched
 * off.
 */
#include "board/ItemIconView.h"

#include "board/GameScene.h"
#include "board/rules/Dealing.h"
#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/scene/Fields.h"

namespace larkspur
{
namespace
{

constexpr std::string_view kTapSound = "2005";
constexpr std::string_view kRevealSound = "1008";
constexpr float kRevealBurstLife = 1;

const Sprite* TileSprite(std::string_view name)
{
    return UGUIAtlas::GetSprite(UGUIAtlas::Tiles, name);
}

} // namespace

// The name is the set in lower case followed by the kind, so kind 3 of a set called Fruit would be
// "fruit3", or "fruit3_unactive" when covered. The special kind has one face shared by the sets.
const Sprite* TileFace(EnumTileType set, int kind, bool covered)
{
    const std::string name = kind == rules::kSpecialKind ? "S01" : ToLower(EnumName(set)) + std::to_string(kind);
    return TileSprite(covered ? name + "_unactive" : name);
}

void ItemIconView::Describe(Fields& fields)
{
    fields("Image_Bg", Image_Bg);
    fields("Image_Icon", Image_Icon);
    fields("Button_Click", Button_Click);
}

void ItemIconView::OnStart()
{
    Button_Click->onClick.Add(this, &ItemIconView::OnClickItemIcon);
}

void ItemIconView::Init(int x, int y, int layer, int id)
{
    Data.Id = id;
    SetPlace(x, y, layer, *Object().Parent());
}

// Records the place without moving the object; ExchangePlaces does that separately.
void ItemIconView::SetPlace(int x, int y, int layer, GameObject& cell)
{
    Data.X = x;
    Data.Y = y;
    Layer = layer;
    OriginParent = cell;
}

void ItemIconView::SetKind(EnumTileType set, int kind)
{
    Type = kind;
    mFreeLook = {TileFace(set, kind), TileSprite("baseboard")};
    mCoveredLook = {TileFace(set, kind, true), TileSprite("baseboard_grey")};
}

void ItemIconView::ItemMove()
{
    GameScene& board = *GameScene::Instance();
    if (!board.IsGameStart || board.IsGameOver)
        return;
    GameManager::PlaySoundEffect(kTapSound);
    board.AddToEliminateList(*this);
    // The tile must leave its layer before the covering is worked out, or it would go on covering
    // those beneath it. That pass then no longer reaches this tile, so the button stays off.
    board.RemoveFromAllIconInfoDic(*this);
    board.UpdateMaskStatus();
    SetTappable(false);
}

void ItemIconView::Mask(bool canClick)
{
    SetTappable(canClick);
    // ShowIcon reads this flag, so it has to be set first.
    IsSetIcon = canClick;
    ShowIcon();
}

void ItemIconView::Show(const Look& look)
{
    Image_Icon->SetSprite(look.face);
    Image_Bg->SetSprite(look.board);
}

void ItemIconView::ShowIcon()
{
    if (ShowMask)
        ShowMaskIcon();
    else
        Show(IsSetIcon ? mFreeLook : mCoveredLook);
}

void ItemIconView::ShowMaskIcon()
{
    if (IsSetIcon)
        Show({TileSprite("tile_question"), TileSprite("questionboard")});
    else
        Show({TileSprite("tile_question_unactive"), mCoveredLook.board});
}

void ItemIconView::ForceShowIcon()
{
    if (ShowMask)
        ShowMaskIcon();
    else
        Show(mFreeLook);
}

void ItemIconView::ShowUnMaskIcon()
{
    Show(mFreeLook);
    // The flag is cleared as it is read, so the burst and sound come once, and only for a tile
    // that was face down.
    if (!std::exchange(ShowMask, false))
        return;
    SpawnEffect("Effect/smallboom", Object().Parent(), Object().LocalPosition(), kRevealBurstLife);
    GameManager::PlaySoundEffect(kRevealSound);
}

Tween ItemIconView::MoveTo(Vec3 localPosition, float seconds)
{
    tween::KillTarget(Object());
    return tween::MoveLocal(Object(), localPosition, seconds);
}

void ItemIconView::EnterBar(float seconds)
{
    IsMoving = true;
    // It passes over other tiles, and must not swallow a quick tap that is meant for one of them.
    Object().GetOrAdd<CanvasGroup>().SetTakesTaps(false);
    const auto land = [this] {
        IsMoving = false;
        ShowUnMaskIcon();
    };
    // The landing has a timeline of its own, tied to the component. MoveTo stops tweens of the
    // object and so leaves it running.
    mLanding = tween::Timeline(this).AppendInterval(seconds).OnComplete({this, land});
}

// Without stopping the landing, a tile undone in mid-flight would still turn face up later.
// EnterBar must have run before, since it adds the CanvasGroup that is used here.
void ItemIconView::LeaveBar()
{
    mLanding.Kill();
    IsMoving = false;
    Object().Get<CanvasGroup>().SetTakesTaps(true);
    SetTappable(true);
}

} // namespace larkspur
