/*
 * Shows a suit's icon and, on a tap, stores the suit's key in the hub's ChooseSuit and plays the
 * suit's effect, if it has one, above the home scene's UI.
 */
#include "home_content/ChooseClothesIcon.h"

#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"

namespace larkspur
{
namespace
{

constexpr float kFadeInSeconds = 0.5f;
constexpr float kEffectSeconds = 2;

} // namespace

void ChooseClothesIcon::Describe(Fields& fields)
{
    fields("Button_ClickIcon", Button_ClickIcon);
    fields("Image_Clothes", Image_Clothes);
    fields("Image_BG", Image_BG);
}

void ChooseClothesIcon::OnStart()
{
    Button_ClickIcon->onClick.Add(this, &ChooseClothesIcon::OnClickIcon);
}

void ChooseClothesIcon::InitInfo(const DressUpTemplate& clothTemplate)
{
    // Kept as a pointer, so the row must outlive the icon's use of it.
    _ClothesTemplate = &clothTemplate;
    Image_Clothes->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::DressUpIcon, clothTemplate.Icon));
    tween::Fade(*Image_Clothes, 1, kFadeInSeconds);
    tween::Fade(*Image_BG, 1, kFadeInSeconds);
}

void ChooseClothesIcon::OnClickIcon()
{
    Hub().PlaySoundEffect("3008");
    // A tap before InitInfo makes the sound and does nothing more.
    if (!_ClothesTemplate)
        return;
    Hub().ChooseSuit = _ClothesTemplate->key;
    if (_ClothesTemplate->EffectPath.empty())
        return;
    // EffectPos holds two numbers as text. Rows without an effect have returned by now, so their
    // position is not parsed.
    const Vec3 position(ParseField<Vec2>(_ClothesTemplate->EffectPos), 0);
    SpawnEffect(_ClothesTemplate->EffectPath, StoreScene::Instance()->ccUITopLayerTransform(), position,
                kEffectSeconds);
}

} // namespace larkspur
