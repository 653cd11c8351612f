// A balloon that floats by for a while and offers, for an ad, the tool of which the player has the fewest.
#pragma once

#include "board/BoardTool.h"
#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class RvBalloon : public Component
{
public:
    float LifeTime = 999; // seconds left
    EnumAdPosition AdPosition = EnumAdPosition::BalloonTipsToolGet;

    void InitBalloon();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnClickAd();
    void FlyToButton(const BoardTool& tool);
    // These two hold good when the balloon has drifted away meanwhile: a watched ad always earns its tool.
    static void OnAdEnded(Handle<RvBalloon> balloon, const BoardTool& tool, std::string_view result);
    static void AddToolCount(Handle<RvBalloon> balloon, const BoardTool& tool);

    Handle<Image> Image_Icon;
    Handle<Button> Button_AD;
    Handle<Text> Text_Show;
    Handle<GameObject> Obj_Effect;
    std::vector<Handle<GameObject>> Obj_List; // hidden when the offer is taken
};

} // namespace larkspur
