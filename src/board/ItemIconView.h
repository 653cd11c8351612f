// One tile. It lives in a cell of its layer, which it leaves for the bar when tapped and returns to on an undo.
#pragma once

#include "core/Prelude.h"
#include "data/Enums.h"
#include "data/VedezeVevaData.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace larkspur
{

// The sprite of a kind in a set of faces; null when there is none.
const Sprite* TileFace(EnumTileType set, int kind, bool covered = false);

class ItemIconView : public Component
{
public:
    int Type = 0; // the kind
    int Layer = 0;
    ItemIconData Data;
    Handle<GameObject> OriginParent; // its cell
    bool IsSetIcon = true;           // free: no tile covers it
    bool IsMoving = false;           // flying into the bar
    bool ShowMask = false;           // face down

    void Init(int x, int y, int layer, int id);
    void SetPlace(int x, int y, int layer, GameObject& cell);
    void SetKind(EnumTileType set, int kind);

    // Moves it into the bar, covered or not, while play runs.
    void ItemMove();
    // Gives it the look and the button of a free tile, or of a covered one.
    void Mask(bool canClick);
    void SetTappable(bool tappable) { Button_Click->SetEnabled(tappable); }

    // The pictures for its present state.
    void ShowIcon();
    void ShowMaskIcon();
    // The face of a free tile, whatever covers it.
    void ForceShowIcon();
    // The same on landing in the bar, where a face-down tile turns over.
    void ShowUnMaskIcon();

    // Ends the move that runs, and any that waits, and starts this one.
    Tween MoveTo(Vec3 localPosition, float seconds);
    // It counts as flying for that long and then lands, however often it is redirected meanwhile.
    void EnterBar(float seconds);
    // For an undo, landed or not: it takes taps again at once.
    void LeaveBar();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    // The covering pass shows every tile anew at every tap, so the sprites are looked up once.
    struct Look
    {
        const Sprite* face = nullptr;
        const Sprite* board = nullptr;
    };

    void OnClickItemIcon() { ItemMove(); }
    void Show(const Look& look);

    Handle<Image> Image_Bg;
    Handle<Image> Image_Icon;
    Handle<Button> Button_Click;
    Look mFreeLook;
    Look mCoveredLook;
    Tween mLanding;
};

} // namespace larkspur
