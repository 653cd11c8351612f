// An incoming call. It rings for a moment before it can be answered, and the answer moves the story on.
#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

struct TalkActionTemplate;

class TelephoneAppear : public Component
{
public:
    void UIAppear(const TalkActionTemplate& tt);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickJumpToNextAction();

    Handle<Text> Text_TalkInfo;
    Handle<Text> Text_Name;
    Handle<Image> Image_Icon;
    Handle<Animator> Animator_Telephone;
    Handle<Button> Button_Click;
};

} // namespace larkspur
