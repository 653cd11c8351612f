/*
 * Passes a tap on an answer to the bubble given to InitInfo. InitInfo must therefore run before a
 * tap, and ShowKey must be set before InitInfo.
 */
#include "home_content/BubbleChooseButton.h"

#include "core/Texts.h"
#include "engine/scene/Fields.h"
#include "home_content/Bubble.h"

namespace larkspur
{

void BubbleChooseButton::Describe(Fields& fields)
{
    fields("Button_Choose", Button_Choose);
    fields("Text_Info", Text_Info);
}

void BubbleChooseButton::OnCreate()
{
    Button_Choose->onClick.Add(this, &BubbleChooseButton::OnClickChoose);
}

void BubbleChooseButton::InitInfo(Bubble& b)
{
    _Bubble = b;
    Text_Info->SetText(StoredText(ShowKey));
}

void BubbleChooseButton::OnClickChoose()
{
    _Bubble->Answer(Index);
}

} // namespace larkspur
