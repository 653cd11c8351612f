/*
 * Turns one tap into a timed hand-over: the button goes dead and fades out, the wash effect and
 * its sound start, and four seconds later the board scene is loaded.
 */
#include "home_content/CleanFaceButton.h"

#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/scenes/LoadingScene.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"

namespace larkspur
{
namespace
{

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.1f;
constexpr float kWashSeconds = 4;

} // namespace

void CleanFaceButton::Describe(Fields& fields)
{
    fields("Button_Click", Button_Click);
    fields("Image_List", Image_List);
}

void CleanFaceButton::OnStart()
{
    Button_Click->onClick.Add(this, &CleanFaceButton::OnClickCleanFace);
}

void CleanFaceButton::OnClickCleanFace()
{
    // Comes first because it disables the button, so a second tap cannot start another wash and
    // another scene change.
    DisAppear();
    KavoUtils::Instantiate("Effect/Wash", StoreScene::Instance()->ccUITopLayerTransform());
    Hub().PlaySoundEffect("3006");
    // The action captures nothing and has no owner, so it does not depend on this button when it
    // runs.
    Hub().DelayDoAction(kWashSeconds, {kUnowned, [] { LoadingScene::GotoScene(kBoardScene); }});
}

void CleanFaceButton::Appear()
{
    FadeTo(1, kFadeInSeconds);
}

void CleanFaceButton::DisAppear()
{
    Button_Click->SetEnabled(false);
    FadeTo(0, kFadeOutSeconds);
}

void CleanFaceButton::FadeTo(float alpha, float seconds)
{
    for (const Handle<Image>& image : Image_List)
        tween::Fade(*image, alpha, seconds);
}

} // namespace larkspur
