// One answer to the question in a talk bubble.
#pragma once

#include "core/Prelude.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace larkspur
{

class Bubble;

class BubbleChooseButton : public Component
{
public:
    // Shows the text of ShowKey.
    void InitInfo(Bubble& b);

    void Describe(Fields& fields) override;

    std::string ShowKey;
    int Index = 0; // counted from 1

protected:
    void OnCreate() override;

private:
    void OnClickChoose();

    Handle<Button> Button_Choose;
    Handle<Text> Text_Info;
    Handle<Bubble> _Bubble;
};

} // namespace larkspur
