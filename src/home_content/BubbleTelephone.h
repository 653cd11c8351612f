// The chat on the phone. Each step adds a message, and the phone stays up until the chat's last one has been read.
#pragma once

#include "engine/ui/Button.h"
#include "home_content/BubbleTelephoneItem.h"

namespace larkspur
{

struct TalkActionTemplate;

class BubbleTelephone : public Component
{
public:
    void ShowBubbleInfo(const TalkActionTemplate& row);
    // The newest message's place. Scrolls the chat when that lies out of sight.
    Vec3 GetNextBubblePos(bool isL);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr int EachItemSharp = 40; // the gap between two messages

    void OnClickNextAction();
    void EndChat();

    Handle<Image> Image_Icon;
    Handle<Text> Text_Name;
    Handle<GameObject> Model_BubbleItemL;
    Handle<GameObject> Model_BubbleItemR;
    Handle<GameObject> Trans_MovePoint;
    Handle<Button> Button_NextAction;

    std::vector<Handle<BubbleTelephoneItem>> TalkList; // oldest first
    bool isFirst = true;                               // the next message names the contact
    const TalkActionTemplate* _TalkActionTemplate = nullptr;
};

} // namespace larkspur
